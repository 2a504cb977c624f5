/*
 * Checks how the client's dictionary file survives damage, replacement and interrupted writes, and
 * how a session is continued from it. Save() and Load() each open a new DictionaryFile, so values
 * pass through the disk and not through an object that is still in memory. Load() returns -1 for a
 * store that starts empty.
 */
#include "analytics/client/store/DictionaryFile.h"
#include "analytics/client/store/MD5Tool.h"
#include "analytics/client/store/Session.h"
#include "framework/files/LocalFileWriter.h"
#include "platform/async/Time.h"
#include "platform/device/Files.h"
#include "platform/device/Settings.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold::analytics {
namespace {

class AnalyticsStoreTest : public ApplicationTest {
protected:
    // An empty suffix names the store itself; the files beside it add ".signature" or ".tmp".
    std::filesystem::path File(const std::string& suffix) const { return dataFolder.Path() / ("store" + suffix); }
    static void Save() { DictionaryFile("store").SetLong("gold", 7, /*flush=*/true); }
    static std::int64_t Load() { return DictionaryFile("store").GetLong("gold", -1); }
};

TEST_F(AnalyticsStoreTest, TypedValuesComeBackAndAreNotReadableOnTheDisk) {
    DictionaryFile written("store");
    written.SetString("name", "Brûlé", /*flush=*/false);
    written.SetFloat("speed", 1.5f, /*flush=*/false);
    written.SetBool("afloat", true, /*flush=*/false);
    written.SetInt("gone", 1, /*flush=*/false);
    written.Remove("gone");

    const DictionaryFile read("store");
    EXPECT_EQ(read.GetString("name", ""), "Brûlé");
    EXPECT_EQ(read.GetFloat("speed", 0), 1.5f);
    EXPECT_TRUE(read.GetBool("afloat", false));
    EXPECT_EQ(read.GetInt("gone", 4), 4);
    // The default stands in only for a missing key. A value that is not a number throws.
    EXPECT_THROW(read.GetLong("name", 0), FormatError);
    EXPECT_THAT(Files::Read(File("")), testing::Not(testing::HasSubstr("afloat")));
}

// A first launch has no store yet, which is no error; a store that cannot be read is one.
TEST_F(AnalyticsStoreTest, OnlyAStoreThatCannotBeReadLogsAnError) {
    EXPECT_EQ(Load(), -1);
    EXPECT_FALSE(reports.Logged("Error reading"));
    Save();
    Files::Write(File(""), "?");
    EXPECT_EQ(Load(), -1);
    EXPECT_TRUE(reports.Logged("Error reading"));
    reports.TakeAll();
}

TEST_F(AnalyticsStoreTest, ACrashWhileTheFilesAreReplacedLosesNothing) {
    // Either file may be gone when a launch begins, and the saved 7 must still be found. Save()
    // restores the full set before the second round.
    for (const char* missing : {"", ".signature"}) {
        Save();
        Files::Delete(File(missing));
        EXPECT_EQ(Load(), 7) << missing;
    }
}

TEST_F(AnalyticsStoreTest, AForgedForeignOrDamagedStoreStartsEmpty) {
    for (const char* forged : {"", ".tmp"}) {
        Save();
        Files::Delete(File(""));
        // The text is encrypted with the store's own key and vector, so it can be decrypted. It is
        // refused all the same, because a store must also match its signature.
        EncryptedLocalWriter(File(forged), DictionaryFile::encryptionKey(), DictionaryFile::EncryptionIV())
            .WriteLine(R"({"gold":"9"})");
        EXPECT_EQ(Load(), -1) << forged;
    }
    Save();
    // The salt is part of what makes a store valid, so files copied from another deployment read
    // as empty.
    Settings::Override("analytics.fileSalt", "another deployment");
    EXPECT_EQ(Load(), -1);

    Files::Write(File(""), "?");
    EXPECT_EQ(Load(), -1);
    // Only the unreadable file logs an error. The forged and the foreign stores were dropped
    // silently.
    EXPECT_EQ(reports.TakeAll().size(), 1);
}

TEST_F(AnalyticsStoreTest, TheDigestIsOfAscii) {
    EXPECT_EQ(MD5Tool::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    // A character outside ASCII is hashed as one question mark, not as its UTF-8 bytes, so
    // different texts can share a digest.
    EXPECT_EQ(MD5Tool::CalculateMD5Hash("é"), MD5Tool::CalculateMD5Hash("?"));
}

TEST_F(AnalyticsStoreTest, ASessionGoesOnAfterABreakOfUnderFiveMinutes) {
    Time::SetWallClock(DateTime::FromUnixSeconds(1'000'000));
    const auto open = [] { return Session(MakeRef<DictionaryFile>("store")); };
    open().EndSession();

    // 299 seconds continue session 1, and its time includes the break. The next break is measured
    // from the new end, and at exactly 300 seconds session 2 begins at time 0.
    Time::Skip(299);
    Session continued = open();
    EXPECT_EQ(continued.GetIndex(), 1);
    EXPECT_EQ(continued.GetSessionTime(), 299);
    continued.EndSession();

    Time::Skip(300);
    const Session next = open();
    EXPECT_EQ(next.GetIndex(), 2);
    EXPECT_EQ(next.GetSessionTime(), 0);
}

}  // namespace
}  // namespace brinehold::analytics
