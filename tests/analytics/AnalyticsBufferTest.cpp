/*
 * Tests the buffers that keep analytics events in a file until an upload is accepted. HeldUploads
 * takes the place of the network and keeps each upload open, so a test decides when it succeeds or
 * fails and can look at the file in between. The asynchronous buffers pass work between a
 * background worker and the frame loop, so Settle alternates between the two until both are done.
 * A common set of tests runs on three buffer types, and the rest cover one type or the file
 * itself.
 */
#include "analytics/client/GAConfig.h"
#include "analytics/client/HttpAdapter.h"
#include "analytics/client/SceneAdapter.h"
#include "analytics/client/buffer/BufferAsync.h"
#include "analytics/client/buffer/BufferAsyncThreadOptimizedWithQTK4275Fix.h"
#include "analytics/client/buffer/BufferSync.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/services/ServiceLocator.h"
#include "platform/device/Files.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"

namespace brinehold::analytics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The buffers and the direct reads and writes of the fixture share this name, so both work on the
// same file.
constexpr char FileName[] = "buffer";

// "ev" is the name by which tests recognise a record, and the version matters to the cleanup test
// alone. "o" starts as "1", and the buffer changes it to "0" when a refused record is tried again.
Event Record(const std::string& name, const std::string& version = "1") {
    return {.e = "c", .d = {{"ev", name}, {"app_version", version}}, .p = AnalyticsParameters{{"o", "1"}}};
}

/// Holds each upload until the test answers it.
struct HeldUploads : IHttpAdapter {
    void SendEvent(const GAConfig&, const Event& anEvent, Action<> onSuccess, Action<> onFailure) override {
        // A callback that is still set means the previous upload has no answer yet, so a second
        // one at the same time is an error.
        EXPECT_FALSE(accept) << "one upload at a time";
        attempts.push_back(*anEvent.d.at("ev") + "/" + *anEvent.p->at("o"));
        accept = onSuccess;
        refuse = onFailure;
    }

    void SendAttribution(const GAConfig&, const Event&, Action<>, Action<>) override { FAIL(); }

    void Answer(bool accepted) {
        // Both callbacks are cleared before the call, because the answer may start the next upload
        // at once. Clearing afterwards would wipe out the callbacks of that new upload, and not
        // clearing would trip the check in SendEvent.
        const Action<> answer = accepted ? accept : refuse;
        accept = refuse = {};
        answer();
    }

    std::vector<std::string> attempts;
    Action<> accept;
    Action<> refuse;
};

class AnalyticsBufferTest : public ApplicationTest {
protected:
    AnalyticsBufferTest() {
        const std::vector<Ref<IDataStoreAdapter>> backEnds{MakeRef<PreferencesAdapter>()};
        ServiceLocator::Instance().LoadServices(
            {ServiceEntry::Of<IPersistencyService>(MakeRef<PersistencyService>(backEnds))});
    }

    // Releases the old buffer before a new one opens the same file. The synchronous type takes no
    // scene adapter, and if constexpr keeps the constructor that does not fit from being compiled.
    // KickQueue then starts on whatever the file already holds.
    template <class Buffer>
    void Open() {
        buffer = nullptr;
        http = MakeRef<HeldUploads>();
        if constexpr (std::is_same_v<Buffer, BufferSync>) {
            buffer = MakeRef<Buffer>(FileName, config, http);
        } else {
            buffer = MakeRef<Buffer>(FileName, config, *scene, http);
        }
        buffer->KickQueue();
    }

    static void Settle() {
        // One upload may need several passes between worker and frame, so a single round would not
        // be enough. A worker that does not come to rest ends the loop at once.
        for (int frame = 0; frame < 8; ++frame) {
            ASSERT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(10)) << "the worker does not come to rest";
            StepFrames();
        }
    }

    // Settles first so that the upload has reached HeldUploads, and again so that the result is in
    // the file before a test reads it.
    void Answer(bool accepted) {
        Settle();
        http->Answer(accepted);
        Settle();
    }

    // Reads through a BufferFile of its own, so it shows what is on disk and not what a buffer
    // holds in memory.
    static std::vector<std::string> NamesInFile() {
        std::vector<std::string> names;
        for (const Ref<const Event>& record : BufferFile(FileName).LoadFromFile()) {
            names.push_back(*record->d.at("ev"));
        }
        return names;
    }

    static void GiveFile(const std::vector<Event>& records) {
        EventList list;
        for (const Event& record : records) {
            list.push_back(MakeRef<const Event>(record));
        }
        BufferFile(FileName).WriteToFile(list);
    }

    Ref<GAConfig> config = MakeRef<GAConfig>();
    Handle<SceneAdapter> scene = Node::Create()->AddScript<SceneAdapter>();
    Ref<HeldUploads> http;
    Ref<IBuffer> buffer;
};

template <class Buffer>
class EveryAnalyticsBufferTest : public AnalyticsBufferTest {};

using Buffers = testing::Types<BufferSync, BufferAsync, BufferAsyncThreadOptimized>;
TYPED_TEST_SUITE(EveryAnalyticsBufferTest, Buffers);

// The refused "a" stays at the head and is sent again, marked "a/0", when "b" arrives. "b" has to
// wait in the file until "a" is accepted. In the final list "b" is matched by name alone, whatever
// its mark.
TYPED_TEST(EveryAnalyticsBufferTest, ARefusedRecordStaysFirstUntilTheNextEventTriesAgain) {
    this->template Open<TypeParam>();
    this->buffer->Send(Record("a"));
    this->Answer(false);
    EXPECT_THAT(this->http->attempts, ElementsAre("a/1"));
    EXPECT_THAT(this->NamesInFile(), ElementsAre("a"));
    // After a refusal the two asynchronous types set the flag to "0", while the synchronous one
    // leaves it at "1".
    EXPECT_EQ(this->config->IsSDKOnline, (std::is_same_v<TypeParam, BufferSync> ? "1" : "0"));

    this->buffer->Send(Record("b"));
    this->Answer(true);
    EXPECT_THAT(this->NamesInFile(), ElementsAre("b"));
    this->buffer->Send(Record("c"));
    this->Answer(true);
    this->Answer(true);

    EXPECT_THAT(this->http->attempts, ElementsAre("a/1", "a/0", testing::StartsWith("b"), "c/1"));
    EXPECT_THAT(this->NamesInFile(), IsEmpty());
    EXPECT_FALSE(this->buffer->HasPendingEvents());
    EXPECT_EQ(this->config->IsSDKOnline, "1");
}

TYPED_TEST(EveryAnalyticsBufferTest, WhatIsLeftAtTheEndIsUploadedByTheNextRun) {
    this->template Open<TypeParam>();
    this->buffer->Send(Record("accepted"));
    this->Settle();
    this->buffer->Send(Record("a"));
    // Answers directly instead of through the fixture, which would settle and let the upload of
    // "a" begin before the buffer is destroyed.
    this->http->Answer(true);
    this->buffer->Send(Record("b"));
    this->buffer->DestroyBuffer();
    EXPECT_THAT(this->NamesInFile(), ElementsAre("a", "b"));

    this->template Open<TypeParam>();
    // Opening made a new HeldUploads, so its attempts begin with this run. Both records still
    // carry "1", since neither was refused before.
    this->Answer(true);
    EXPECT_THAT(this->http->attempts, ElementsAre("a/1", "b/1"));
}

TEST_F(AnalyticsBufferTest, EveryEventWakesTheWorkerWithoutAFrame) {
    // A missed wake-up would depend on timing, so the case is repeated, each time with an emptied
    // file. No frame is stepped, which leaves the writing to the worker alone.
    for (int round = 1; round <= 20; ++round) {
        GiveFile({});
        Open<BufferAsyncThreadOptimized>();
        buffer->Send(Record("a"));
        ASSERT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(10));
        ASSERT_THAT(NamesInFile(), ElementsAre("a"));
    }
}

TEST_F(AnalyticsBufferTest, AnUploadAskedForInAFrameStartsInTheNextHoweverQuicklyTheWorkerAsks) {
    Open<BufferAsyncThreadOptimized>();
    Settle();
    bool sent = false;
    Slot<FrameLoop>().On(FramePhase::Input, this, [&] {
        // The exchange returns the old value, so the event is sent in the first frame only,
        // although the handler runs in each one.
        if (!std::exchange(sent, true)) {
            buffer->Send(Record("a"));
            // The worker has asked before the frame's uploads run, which a busy machine would not manage.
            ASSERT_TRUE(Slot<BackgroundWork>().WaitUntilIdle(10));
        }
    });
    // The worker's request arrives within this frame but must not be served in it. The second step
    // is the one that starts the upload.
    StepFrames();
    EXPECT_THAT(http->attempts, IsEmpty());
    StepFrames();
    EXPECT_THAT(http->attempts, ElementsAre("a/1"));
}

TEST_F(AnalyticsBufferTest, AFailedWriteAndADamagedLineCostNoOtherRecord) {
    EXPECT_THAT(NamesInFile(), ElementsAre());
    EXPECT_FALSE(reports.Logged("Failed to load")) << "a first launch has no buffer yet, and that is no error";
    GiveFile({Record("a")});
    const std::filesystem::path path = dataFolder.Path() / FileName;
    const std::string line = Files::Read(path);
    // The file now holds a good record, a damaged line, a blank line and the good record again.
    // The blank line is skipped without a report, so just one FormatError is expected.
    Files::Append(path, "damaged\n\n" + line);
    // A folder with the name of the temporary file makes the next write fail. The old content must
    // then remain, instead of being replaced by the empty list.
    Files::MakeFolders(path.string() + ".tmp");

    GiveFile({});
    EXPECT_THAT(NamesInFile(), ElementsAre("a", "a"));
    EXPECT_EQ(reports.Take("IoError"), 1);
    EXPECT_EQ(reports.Take("FormatError"), 1);
}

TEST_F(AnalyticsBufferTest, TheCleanupDropsItsRecordsOnlyOnce) {
    // Only the first record matches in both name and version. The second has a newer version and
    // the third another name, so both stay.
    const std::vector<Event> records{Record("asset_bundle_load", "8.3.1"), Record("asset_bundle_download", "8.4.0"),
                                     Record("sail", "8.3.1")};
    GiveFile(records);
    Open<BufferAsyncThreadOptimizedWithQTK4275Fix>();
    EXPECT_THAT(NamesInFile(), ElementsAre("asset_bundle_download", "sail"));

    // The same records are put back, and now all three survive: that the cleanup has run is
    // remembered beyond the buffer that did it.
    GiveFile(records);
    Open<BufferAsyncThreadOptimizedWithQTK4275Fix>();
    EXPECT_EQ(NamesInFile().size(), 3);
}

}  // namespace
}  // namespace brinehold::analytics
