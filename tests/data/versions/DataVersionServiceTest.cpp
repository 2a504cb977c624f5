/*
 * Runs the save version check against a full game fixture with migrator blocks whose actions each
 * test supplies. A test writes a version log into the store, calls Check, and then compares the
 * blocks that ran and the log left behind. Check turns the service's success and failure callbacks
 * into one bool, so migrations that end later can be tested in straight-line code. The current
 * version is 0.27.0 unless a test changes it before checking.
 */
#include "data/versions/DataVersionService.h"

#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Lists.h"
#include "platform/device/Files.h"
#include "support/GameTest.h"
#include "support/platform/BinarySamples.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;
using VersionLog = std::vector<DataVersionService::VersionData>;

struct ScriptedBlock : DataMigratorBlock {
    void PreExecute() override { Invoke(before); }
    void Execute() override { Invoke(after); }

    Action<> before;
    Action<> after;
};

class DataVersionServiceTest : public GameTest {
protected:
    DataVersionServiceTest() {
        Get<ApplicationInfoDataModel>().configurationVersion.SetValue("0.27.0");
        for (const std::string version : {"0.16.0", "0.25.0", "0.26.0", "0.27.0", "0.28.0"}) {
            // The version is captured by value because the loop variable ends with each pass while
            // the block is run much later.
            AddBlock(version)->after = [this, version] { executed.push_back(version); };
        }
    }

    // Registers the block before returning it, so a test can still fill in before and after on the
    // shared instance.
    Ref<ScriptedBlock> AddBlock(const std::string& version) {
        const auto block = MakeRef<ScriptedBlock>();
        block->SetVersion(version);
        versions.AddMigratorBlock(block);
        return block;
    }

    DatabaseService& Store() { return Get<DatabaseService>(); }
    // Fetches the record on each call, so a read after ClearCache or a restart sees the reloaded
    // amount and not an old reference.
    int& Gold() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency; }

    void GiveLog(const Texts& logged) {
        const VersionLog log = Lists::Select(
            logged, [](const std::string& version) { return DataVersionService::VersionData{.version = version}; });
        Store().Set("app_version", log, true, true);
    }

    Texts Logged() {
        return Lists::Select(Store().Get<VersionLog>("app_version"), &DataVersionService::VersionData::version);
    }

    /// Whether the check succeeded.
    bool Check(bool isReload = false, bool userLoggedOut = false) {
        // Empty means the check is still running; a plain bool could not tell that apart from a
        // failure.
        std::optional<bool> outcome;
        // Cleared first, so executed describes this check alone.
        executed.clear();
        versions.Initialize([&] { outcome = true; }, isReload, userLoggedOut,
                            [&](std::exception_ptr) { outcome = false; });
        player.WaitUntil("the version check ends", [&] { return outcome.has_value(); });
        return *outcome;
    }

    DataVersionService versions;
    Texts executed;
};

// The last log entry decides where migration starts, not the highest: after 0.26.0, 0.20.0 the
// blocks from 0.25.0 on run again. "0.27" counts as older than "0.27.0". An empty log runs nothing
// yet still gains the current version, while a log that already holds 0.27.0 anywhere, or ends in
// a newer version, stays as it is.
TEST_F(DataVersionServiceTest, RunsTheBlocksBetweenTheLastEntryAndTheCurrentVersion) {
    struct Case {
        Texts logged;
        Texts executed;
        bool gainsEntry;
    };
    const std::vector<Case> cases = {
        {{"0.25.0"}, {"0.26.0", "0.27.0"}, true},
        {{"0.26.0", "0.20.0"}, {"0.25.0", "0.26.0", "0.27.0"}, true},
        {{"0.27"}, {"0.27.0"}, true},
        {{}, {}, true},
        {{"0.27.0", "0.20.0"}, {}, false},
        {{"0.24.0", "0.28.0"}, {}, false},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(testing::PrintToString(given.logged));
        GiveLog(given.logged);
        EXPECT_TRUE(Check());
        EXPECT_EQ(executed, given.executed);
        // The bool adds 0 or 1 to the expected length.
        EXPECT_EQ(Logged().size(), given.logged.size() + given.gainsEntry);
    }
    // Depends on the order of the cases: the last one ends its log with 0.28.0, which is above
    // 0.27.0.
    EXPECT_TRUE(versions.IsCurrentVersionOlder());

    // Text that is no version fails the check, and the older flag left true by the previous log
    // goes back to false.
    GiveLog({"latest"});
    EXPECT_FALSE(Check());
    EXPECT_FALSE(versions.IsCurrentVersionOlder());
}

TEST_F(DataVersionServiceTest, ASaveWithoutALogIsNewAtAStartButAncientAtAReload) {
    Store().Clear("app_version");
    EXPECT_TRUE(Check());
    EXPECT_THAT(Logged(), ElementsAre("0.27.0"));

    Store().Clear("app_version");
    // A reload takes the missing log for 0.15.0, so the blocks 0.16.0, 0.25.0, 0.26.0 and 0.27.0
    // run; 0.28.0 lies beyond the current version.
    EXPECT_TRUE(Check(/*isReload=*/true));
    EXPECT_EQ(executed.size(), 4u);
    EXPECT_THAT(Logged(), ElementsAre("0.15.0", "0.27.0"));

    // The log still holds two entries here; a logged out user starts over with the current version
    // only.
    EXPECT_TRUE(Check(/*isReload=*/true, /*userLoggedOut=*/true));
    EXPECT_THAT(executed, IsEmpty());
    EXPECT_THAT(Logged(), ElementsAre("0.27.0"));
}

TEST_F(DataVersionServiceTest, AVersionWithALetterSendsIt) {
    Get<ApplicationInfoDataModel>().configurationVersion.SetValue("0.24.0");
    GiveLog({"0.23.2"});
    EXPECT_TRUE(Check());
    EXPECT_EQ(Get<RuntimePlayerDataService>().GetRuntimePlayerData()->messages.back()->templateId,
              "newVersionMessage_0.24.0");
}

TEST_F(DataVersionServiceTest, ImportsTheLegacyLogAndSurvivesADamagedOne) {
    const std::string legacy = BinarySamples::VersionLog();
    Files::Write(Store().GetPersistentDataPath("version_log"), legacy);
    Store().Clear("app_version");
    EXPECT_TRUE(Check());
    EXPECT_THAT(Logged(), ElementsAre("0.15.0", "0.16.0", "0.27.0"));

    // Half a file cannot be read, but the check still succeeds. Unlike a start with no log at all,
    // the save counts as 0.15.0 and not as new.
    Files::Write(Store().GetInternalStoragePath("version_log"), legacy.substr(0, legacy.size() / 2));
    Store().Clear("app_version");
    EXPECT_TRUE(Check());
    EXPECT_THAT(Logged(), ElementsAre("0.15.0", "0.27.0"));
    EXPECT_EQ(reports.Take("Unreadable version log"), 1);
}

TEST_F(DataVersionServiceTest, AFailedMigrationLeavesNoTraceSoTheRetryGrantsOnce) {
    bool fails = true;
    const Ref<ScriptedBlock> block = AddBlock("0.27.0");
    // The block does harm both before and after: it removes a key, adds gold and writes a new key,
    // so a rollback has to cover each kind of change.
    block->before = [&] { Store().Clear("keepsake"); };
    block->after = [&] {
        Gold() += 500;
        Store().Set("half_done", true, true, true);
        // Read through a reference when the block runs, so the test can let the same block succeed
        // later.
        if (fails) {
            throw Error("The block failed.");
        }
    };
    Gold() = 100;
    Store().Set("keepsake", 7, true);
    GiveLog({"0.26.0"});
    const auto expectUntouched = [&] {
        EXPECT_EQ(Gold(), 100);
        EXPECT_EQ(Store().Get<int>("keepsake"), 7);
        EXPECT_FALSE(Store().HasKey("half_done"));
        EXPECT_THAT(Logged(), ElementsAre("0.26.0"));
    };

    EXPECT_FALSE(Check());
    expectUntouched();
    // The first look covers the values in memory. Reloading the store and dropping the cached
    // currency record makes the second look read what was saved.
    Store().ReloadDatabase();
    Get<RuntimeCurrencyDataService>().ClearCache();
    expectUntouched();

    fails = false;
    EXPECT_TRUE(Check());
    player.Restart();
    // 100 + 500 = 600; gold kept from the failed run would make it 1100. The restart shows that
    // the grant was saved.
    EXPECT_EQ(Gold(), 600);
}

// With two versions the block runs only from exactly 0.5.0, and only if the current version has
// reached 0.6.0, so 0.5.9 is too low.
TEST(DataMigratorBlockTest, APairOfVersionsNeedsItsExactStart) {
    ScriptedBlock block;
    block.SetVersion("0.5.0", "0.6.0");
    EXPECT_EQ(block.version(), "0.6.0");
    EXPECT_TRUE(block.CanExecute("0.5.0", "0.7.0"));
    EXPECT_FALSE(block.CanExecute("0.4.0", "0.7.0"));
    EXPECT_FALSE(block.CanExecute("0.5.0", "0.5.9"));
}

}  // namespace
}  // namespace brinehold
