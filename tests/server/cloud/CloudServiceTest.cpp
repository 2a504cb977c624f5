/*
 * Runs CloudService against a local backend and checks what ends up in the cloud, in the device's
 * store and in the events that the game hears. The fixture waits until a new game has made its
 * first upload, so its tests begin with a save in the cloud. Finish steps the game until a task is
 * complete, and Inject replaces the server's answer to one path a set number of times. Failure
 * events carry an error number as text. Tests that cancel a call before finishing it show that the
 * game's own cancellation raises no failure.
 */
#include "server/cloud/CloudService.h"

#include "accounts/account/IOrvoAccountService.h"
#include "accounts/user/IUserService.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "backend/LocalBackend.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "platform/device/Preferences.h"
#include "server/socket/NkStorageMessage.h"
#include "server/tasks/CancellationTokenService.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using backend::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Cancellation = CloudService::Cancellation;

constexpr char Write[] = "/game/rpc/ST_WriteCollection";
constexpr char Read[] = "/game/rpc/ST_GetCollection";

/// A game that has started on a new account, whose save is in the cloud.
class CloudServiceTest : public GameTest {
protected:
    // The condition is itself a cloud read that steps the game until it is answered, so this wait
    // contains others.
    CloudServiceTest() {
        player.WaitUntil("the first upload", [this] { return CloudSave().contains("player_data"); });
    }

    CloudService& Cloud() const { return Get<CloudService>(); }
    DatabaseService& Store() const { return Get<DatabaseService>(); }

    template <class T>
    T Finish(const Task<T>& task) {
        player.WaitUntil("the cloud call", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    void Finish(const Task<>& task) {
        player.WaitUntil("the cloud call", [&] { return task.IsCompleted(); });
    }

    // No key list is given, and the whole save comes back, blanked entries included.
    CloudValues CloudSave() { return Finish(Cloud().StorageInstance()->GetStorageSet(std::nullopt)).values; }
    std::vector<std::string> Registry() const {
        return Store().Get<std::vector<std::string>>(CloudService::CLOUD_SAVE_FAILED_KEYS_REGISTRY);
    }
};

TEST_F(CloudServiceTest, TheStartUploadsTheSaveAndAFullUploadSendsOnlyWhatChanged) {
    EXPECT_TRUE(Cloud().IsAuthenticated());
    EXPECT_TRUE(Store().Get<bool>(Constants::DB_KEY_CLOUD_SAVE_ENABLED));
    EXPECT_EQ(CloudSave().at("currency_data").value, Store().GetJsonValue("currency_data"));

    // A key that the device no longer has is blanked in the cloud; the registry itself never goes up.
    Finish(Cloud().StorageInstance()->PostSetToStorage({{"old_flag", "true"}}));
    Store().Set("new_flag", 7, true);
    Store().Set(CloudService::CLOUD_SAVE_FAILED_KEYS_REGISTRY, std::vector<std::string>(), true);
    // Recording begins after the direct post above, so the one write counted below is the full
    // upload. Its body lacks currency_data because that value has not changed since the first
    // upload.
    player.Backend().RecordRequests();
    Finish(Cloud().AsyncSaveAllToCloud());
    const CloudValues cloud = CloudSave();
    EXPECT_EQ(cloud.at("old_flag").value, "{}");
    EXPECT_EQ(cloud.at("new_flag").value, Store().GetJsonValue("new_flag"));
    EXPECT_FALSE(cloud.contains(CloudService::CLOUD_SAVE_FAILED_KEYS_REGISTRY));
    ASSERT_EQ(player.Backend().Requests(Write).size(), 1u);
    EXPECT_THAT(player.Backend().Requests(Write)[0].body, Not(HasSubstr("currency_data")));
}

TEST_F(CloudServiceTest, KeysOfAFailedBatchAreSentAgainWithTheNextUpload) {
    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_SAVE_FAIL};
    Store().Set("gold_flag", 1, true);
    // A single 500 is enough to fail the batch, since a repeat would have succeeded. The key then
    // goes into the registry to wait for the next upload.
    player.Backend().Inject({.path = Write, .times = 1, .answer = Response::Text("broken", 500)});
    Finish(Cloud().AsyncSaveToCloud({{"gold_flag", Store().GetJsonValue("gold_flag")}}));
    EXPECT_THAT(failures.values, ElementsAre("11000003"));
    EXPECT_THAT(Registry(), ElementsAre("gold_flag"));
    EXPECT_EQ(reports.Take("[Cloud save] Failed to save to the cloud."), 1);

    // Meanwhile the value changed, and the map that the caller keeps sees the merge.
    player.Step();
    Store().Set("gold_flag", 2, true);
    OrderedMap<std::string, std::string> keys{{"wood_flag", "{}"},
                                              {CloudService::CLOUD_SAVE_FAILED_KEYS_REGISTRY, "x"}};
    // The merge happens in the caller's map before the call returns, hence the check ahead of
    // Finish: the registry's own key is taken out and gold_flag is added behind wood_flag.
    const Task<> upload = Cloud().AsyncSaveToCloud(keys);
    EXPECT_EQ(keys.Keys(), (std::vector<std::string>{"wood_flag", "gold_flag"}));
    Finish(upload);
    // The registry remembers the key without its value, so the cloud gets the 2 that the store
    // holds now and not the 1 that failed.
    EXPECT_EQ(CloudSave().at("gold_flag").value, Store().GetJsonValue("gold_flag"));
    EXPECT_THAT(Registry(), IsEmpty());
    EXPECT_THAT(failures.values, ElementsAre("11000003"));
}

TEST_F(CloudServiceTest, BatchesStayBelowTheLimitAndAnEntryThatCannotFitEndsTheUpload) {
    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_SAVE_FAIL};
    player.Backend().RecordRequests();
    // "a" and its value make 499,999 code units, which fit alone.
    Finish(Cloud().AsyncSaveToCloud({{"a", std::string(499998, 'x')}, {"b", "1"}}));
    // Together with "b" and its value the batch would hold 499,999 + 2 = 500,001 units, so "b"
    // goes in a second request.
    EXPECT_EQ(player.Backend().Requests(Write).size(), 2u);
    EXPECT_THAT(failures.values, IsEmpty());

    // Here "c" and its value make 1 + 499,999 = 500,000 units, already too much for a batch of its
    // own. The upload ends there, so "d" does not reach the cloud although it would fit.
    Finish(Cloud().AsyncSaveToCloud({{"c", std::string(499999, 'x')}, {"d", "1"}}));
    EXPECT_THAT(failures.values, ElementsAre("11000002"));
    EXPECT_EQ(player.Backend().Requests(Write).size(), 3u);
    EXPECT_FALSE(CloudSave().contains("d"));
    EXPECT_EQ(reports.Take("Registry does not fit batch"), 1);
}

TEST(CloudServiceCancellation, OnlyTheGamesOwnCancellationIsQuiet) {
    struct Case {
        bool cancelled;
        double milliseconds;
        bool requested;
        bool failWhenTransportCancelled;
        Cancellation expected;
    };
    // A cancellation that the game requested is silent, late or early and with or without the last
    // flag. Unrequested, the time decides: 15,000 ms is still silent and 16,000 ms is a failure.
    // The last flag turns even an early one, at 10,000 ms, into a failure. A call that was not
    // cancelled gives None, even after 20,000 ms.
    const Case cases[] = {
        {false, 20000, false, false, Cancellation::None},  {true, 16000, false, false, Cancellation::Failed},
        {true, 16000, true, true, Cancellation::Silent},   {true, 10000, false, false, Cancellation::Silent},
        {true, 10000, false, true, Cancellation::Failed},  {true, 10000, true, true, Cancellation::Silent},
        {true, 15000, false, false, Cancellation::Silent},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            CloudService::ClassifyCancellation(c.cancelled, c.milliseconds, c.requested, c.failWhenTransportCancelled),
            c.expected)
            << c.milliseconds << " ms, requested " << c.requested;
    }
}

TEST_F(CloudServiceTest, ADownloadThatEndsBadlyIsReportedUnlessTheGameCancelledIt) {
    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING};
    // Three ways to end badly: readable JSON with an error code, no JSON at all, and JSON cut off
    // in the middle. They share one event number, so a listener cannot tell them apart.
    for (const std::string answer : {R"({"call":{"errorCode":12000082}})", "<html>", R"({"call":{"errorCode":1200)"}) {
        player.Backend().Inject({.path = Read, .times = 1, .answer = Response::Json(answer)});
        Finish(Cloud().AsyncLoadCloudSave());
    }
    EXPECT_THAT(failures.values, ElementsAre("11000005", "11000005", "11000005"));
    EXPECT_EQ(reports.Take("[Cloud save] Failed to download cloud save."), 3);

    // The cancelling starts before the download has been waited for. That is no failure, so the
    // count stays at the 3 from the loop above.
    const Task<> download = Cloud().AsyncLoadCloudSave();
    Finish(Get<CancellationTokenService>().AsyncCancelAllActiveTokens());
    Finish(download);
    EXPECT_EQ(failures.values.size(), 3u);

    EventRecorder<std::string> markerFailures{Constants::EVENT_ON_CLOUD_FAILED_TO_LOAD_LAST_TIME_SAVED};
    // The marker load reads through the same path as the full download, so the same answer can be
    // injected, but it raises its own event with its own number.
    player.Backend().Inject({.path = Read, .times = 1, .answer = Response::Json(R"({"call":{"errorCode":12000082}})")});
    Finish(Cloud().AsyncLoadLastTimeSaveFromCloud());
    EXPECT_THAT(markerFailures.values, ElementsAre("11000018"));
    EXPECT_FALSE(Store().Get<bool>(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD));
    reports.Take("[Cloud save] Cloud failed to load last time save time.");
}

TEST_F(CloudServiceTest, TheOwnerCheckFailsWhenTheTransportCancelsItButNotWhenTheGameDoes) {
    EventRecorder<> successes{Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_SUCCESS};
    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_LOAD_CLOUD_OWNER_FAIL};
    // The attach test gets this same id back as ErrorCancelRequested. Here it comes from the
    // server while no token of the game was cancelled, and for the owner check that is a failure.
    player.Backend().Inject({.path = Read, .times = 1, .answer = Response::Json(R"({"call":{"errorCode":12000082}})")});
    Finish(Cloud().AsyncLoadCloudOwner());
    EXPECT_THAT(failures.values, ElementsAre("11000020"));
    EXPECT_EQ(reports.Take("[Cloud save] Cloud failed to load cloud owner."), 1);
    EXPECT_FALSE(Store().Get<bool>(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD));

    // Now the game itself cancels: neither event is raised, so a listener waiting for one or the
    // other hears nothing.
    const Task<> probe = Cloud().AsyncLoadCloudOwner();
    Finish(Get<CancellationTokenService>().AsyncCancelAllActiveTokens());
    Finish(probe);
    EXPECT_EQ(failures.values.size(), 1u);
    EXPECT_THAT(successes.ids, IsEmpty());

    Finish(Cloud().AsyncLoadCloudOwner());
    EXPECT_EQ(successes.ids.size(), 1u);
}

TEST_F(CloudServiceTest, MarkersOfAnIncompleteOrMissingSaveAreFourEmptyTexts) {
    EventRecorder<CloudSaveMarkers> markers{Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVED_FOUND};
    Finish(Cloud().AsyncLoadLastTimeSaveFromCloud());
    ASSERT_EQ(markers.values.size(), 1u);
    EXPECT_EQ(std::get<0>(markers.values[0]), CloudSave().at(Constants::DB_KEY_LAST_TIME_SAVED).value);

    // The real save is deleted first, so that the one marker posted next stands alone and blank:
    // an incomplete save. The load after that gets 12000069, which HardDelete also takes as a save
    // that is not there. Both cases still raise the found event and not a failure.
    EXPECT_TRUE(Finish(Cloud().HardDelete()));
    Finish(Cloud().StorageInstance()->PostSetToStorage({{Constants::DB_KEY_LAST_TIME_SAVED, "{}"}}));
    Finish(Cloud().AsyncLoadLastTimeSaveFromCloud());
    player.Backend().Inject({.path = Read, .times = 1, .answer = Response::Json(R"({"call":{"errorCode":12000069}})")});
    Finish(Cloud().AsyncLoadLastTimeSaveFromCloud());
    ASSERT_EQ(markers.values.size(), 3u);
    EXPECT_EQ(markers.values[1], CloudSaveMarkers());
    EXPECT_EQ(markers.values[2], CloudSaveMarkers());
}

TEST_F(CloudServiceTest, UnreadableMarkersFailTheMarkerLoad) {
    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_FAILED_TO_LOAD_LAST_TIME_SAVED};
    OrderedMap<std::string, std::string> markers;
    // All four keys are written, because an incomplete save would give empty texts instead of this
    // failure.
    for (const char* key :
         {Constants::DB_KEY_LAST_TIME_SAVED, Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER,
          Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME, Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP}) {
        markers[key] = "not an entry";
    }
    Finish(Cloud().StorageInstance()->PostSetToStorage(markers));
    Finish(Cloud().AsyncLoadLastTimeSaveFromCloud());
    EXPECT_THAT(failures.values, ElementsAre("11000019"));
    EXPECT_GE(reports.Take("last_time_saved"), 1);
}

TEST_F(CloudServiceTest, NotificationsTellAnOwnerSwitchFromAReconnect) {
    EventRecorder<> heard{Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE, Constants::EVENT_ON_SOCKET_RECONNECTED};
    const std::string ownId = GameServices::User()->GetUserId();
    const auto status = [](std::string batch, int count, std::string owner) {
        return NkStorageConnectionStatus{.MistraelUserId = owner, .BatchId = batch, .BatchCount = count};
    };
    Cloud().OnConnectionStatusNotification(status("b1", 1, "tablet"));
    Cloud().OnConnectionStatusNotification(status("b1", 2, "tablet"));
    // The socket opened before the start claimed the save, so its report of another owner is older than the claim.
    Cloud().OnConnectionStatusNotification(status("b2", 2, "tablet"));
    // Counting one more opening stands for a socket that opened after the claim. From here on a
    // report of another owner is believed, so b4 is the switch, while b3 names this user and is a
    // plain reconnect.
    ++NkStorageInstance::CurrentSession()->SocketOpenings;
    Cloud().OnConnectionStatusNotification(status("b3", 2, " " + ownId + " "));
    Cloud().OnConnectionStatusNotification(status("b4", 2, "tablet"));
    // Neither of these raises anything. The first names this user once the spaces are ignored, and
    // the second names another owner but is not an owner switch.
    Cloud().OnActiveDeviceNotification(NkStorageMessage::MessageOwnerSwitch, {.MistraelUserId = ownId + "  "}, {});
    Cloud().OnActiveDeviceNotification(NkStorageMessage::MessageEndSyslog, {.MistraelUserId = "tablet"}, {});
    EXPECT_THAT(heard.ids, ElementsAre(Constants::EVENT_ON_SOCKET_RECONNECTED, Constants::EVENT_ON_SOCKET_RECONNECTED,
                                       Constants::EVENT_ON_SOCKET_RECONNECTED,
                                       Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE));
}

TEST_F(CloudServiceTest, EveryWayOutOfTheAttachReachesACallbackWithTheRealError) {
    std::vector<int> outcomes;
    // Both callbacks write to outcomes, with the id of ErrorOk for success. Four calls giving four
    // entries therefore show that no attach ends without a callback.
    const auto attach = [&] {
        player.Step();
        const std::string token = GameServices::OrvoAccountService()->GetOrvoAccountToken();
        Finish(Cloud().AsyncAttachOrvoId(
            token, [&] { outcomes.push_back(NkError::ErrorOk.Id); }, [&](int error) { outcomes.push_back(error); }));
    };
    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_ATTACH_ORVOID_FAIL};

    attach();
    player.Backend().Inject({.path = "/game/rpc/ST_OwnCollection",
                             .times = 1,
                             .answer = Response::Json(R"({"call":{"errorCode":12000013}})")});
    attach();
    player.Backend().Inject({.path = "/game/rpc/ST_OwnCollection",
                             .times = 1,
                             .answer = Response::Json(R"({"call":{"errorCode":12000082}})")});
    attach();
    // The stored token has to go as well, or the session could connect with it and not ask for the
    // log-in that is refused here.
    NkStorageInstance::Invalidate();
    Preferences::DeleteKey(NkStorageSession::PrefKeyName);
    player.Backend().Inject({.path = "/game/login", .times = 1, .answer = Response::Text("no", 401)});
    attach();

    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(outcomes[0], NkError::ErrorOk.Id);
    EXPECT_EQ(outcomes[1], NkError::ErrorRequestContentValidate.Id);
    EXPECT_EQ(outcomes[2], NkError::ErrorCancelRequested.Id);
    EXPECT_NE(outcomes[3], NkError::ErrorOk.Id);
    // Three attaches failed but two events were raised, so it is the error callback, and not the
    // event, that tells of every failure.
    EXPECT_THAT(failures.values, ElementsAre("11000008", "11000009"));
    reports.TakeAll();

    // A service whose storage was never set up throws on the first call: the attach fails as unknown.
    CloudService unready;
    Finish(unready.AsyncAttachOrvoId(
        "token", [&] { outcomes.push_back(NkError::ErrorOk.Id); }, [&](int error) { outcomes.push_back(error); }));
    EXPECT_EQ(reports.Take("NullReferenceError"), 1);
    ASSERT_EQ(outcomes.size(), 5u);
    EXPECT_EQ(outcomes[4], NkError::ErrorUnknown.Id);
    EXPECT_THAT(failures.values, ElementsAre("11000008", "11000009", "11000010"));
    EXPECT_FALSE(unready.IsAuthenticated());
}

TEST_F(CloudServiceTest, AHardDeleteSaysWhetherTheCloudSaveIsGone) {
    player.Backend().Inject({.path = "/game/rpc/ST_DelCollection",
                             .times = 1,
                             .answer = Response::Json(R"({"call":{"errorCode":12000013}})")});
    EXPECT_FALSE(Finish(Cloud().HardDelete()));
    EXPECT_EQ(reports.Take("[Cloud save] Hard Delete Failed"), 1);
    EXPECT_TRUE(CloudSave().contains("player_data"));

    player.Backend().Inject({.path = "/game/rpc/ST_DelCollection",
                             .times = 1,
                             .answer = Response::Json(R"({"call":{"errorCode":12000069}})")});
    // This answer counts as gone, so the result is true although the injected reply kept the
    // request from deleting anything. The second call does the deleting, and the save is then
    // empty.
    EXPECT_TRUE(Finish(Cloud().HardDelete()));
    EXPECT_TRUE(Finish(Cloud().HardDelete()));
    EXPECT_THAT(CloudSave(), IsEmpty());
}

}  // namespace
}  // namespace brinehold
