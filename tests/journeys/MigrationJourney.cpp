/*
 * Writes saves as old versions left them, starts the game again on them and checks what the
 * migration made of the data. WriteSave changes the running game's records and puts both islands
 * and the version list in the store; the start that follows does the migrating, so what is checked
 * is read after it. One test runs for several old versions and restarts twice to show that nothing
 * migrates again. The other plants a record that stops the migration and compares rows read
 * straight from the database file before and after the failed start.
 */
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataVersionService.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/device/Sqlite.h"
#include "platform/json/Json.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Old saves, written by hand, meet this build at its next start.
class MigrationJourney : public IslandTest, public testing::WithParamInterface<std::string> {
protected:
    DatabaseService& Store() { return Get<DatabaseService>(); }
    RuntimePlayerData& PlayerRecord() { return *Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
    RuntimeProgressionData& Progression() { return *Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }

    /// A captain of level 15, away from home, with a camp with its first fog cleared and the far corner still hidden.
    void WriteSave(const std::string& version, const std::string& camp) {
        Progression().pirateLevel = 15;
        Progression().visitedIslands = {"camp_island_level", "island_level_rev_1"};
        // Emptied so that a letter found after the restart can't be one that was there before.
        PlayerRecord().messages = {};
        // The camp text is spliced in as it stands, so it must be a whole JSON array, brackets
        // included.
        const auto record = FromJson<Ref<RuntimeLevelData>>(R"({"runtimeGridObjects": )" + camp + "}", "camp");
        record->levelId = "camp_island_level";
        Store().Set("runtime_camp_island_level", record, true);
        // The cloud is saved at 0,3 while wheat_0 holds 1,4. The tests look for the cloud at 1,4
        // afterwards, so one that stayed where it was saved fails them.
        const auto field = FromJson<Ref<RuntimeLevelData>>(
            R"({"runtimeGridObjects": [{"id": "camp_cloud_2", "typeId": "cloud", "x": 0, "y": 3},
                                       {"id": "wheat_0", "x": 1, "y": 4}]})",
            "field");
        field->levelId = "island_level_rev_1";
        Store().Set("runtime_island_level_rev_1", field, true);
        // The versions are a list of objects: for 0.16.2 this stores [{"version": "0.16.2"}].
        Store().Set("app_version", JsonValue::Parse(R"([{"version": ")" + version + R"("}])"), true);
        Store().Flush();
    }

    /// What the player would see of the save: the camp, the letters and the versions passed.
    Texts State() {
        // Two states are compared as whole lists, so a change in the order of objects or letters
        // counts as a difference too.
        Texts state = Layout("camp_island_level");
        for (const auto& letter : PlayerRecord().messages) {
            state.push_back("letter " + letter->templateId);
        }
        state.push_back(Store().GetJsonValue("app_version"));
        return state;
    }

    Texts Layout(const std::string& levelId) {
        const auto record = Store().Get<Ref<RuntimeLevelData>>("runtime_" + levelId);
        return Lists::Select(record->runtimeGridObjects, [](const auto& object) {
            // An object becomes a line such as "dock_0 3,0"; HasObject relies on the id coming
            // first with a space after it.
            return Format("{0} {1},{2}", object->id, object->x, object->y);
        });
    }

    bool HasObject(const std::string& levelId, const std::string& objectId) {
        // The added space makes the id match whole: "wood_1" doesn't find "wood_10 2,3".
        return Lists::Any(Layout(levelId), [&](const std::string& line) { return line.starts_with(objectId + " "); });
    }

    Texts Letters() {
        return Lists::Select(PlayerRecord().messages, [](const auto& letter) { return letter->templateId; });
    }

    /// What the save file holds under the key, read past the game.
    std::string OnDisk(const std::string& key) {
        // The path comes from the store once and is kept, so the first call belongs before the
        // game quits; later calls need only the file.
        if (saveFile.empty()) {
            saveFile = Store().BuildDatabasePath("bh_db");
        }
        Sqlite::Connection file(saveFile);
        Sqlite::Statement query = file.Prepare("SELECT data FROM storage WHERE file = ?", {key});
        // A key without a row gives an empty string.
        return query.Step() ? query.Text(0) : "";
    }

    std::filesystem::path saveFile;

    // The bracket must stay the very first character, since the 0.24.0 case inserts its buildings
    // right behind it.
    static constexpr char Camp[] = R"([
        {"id": "dock_0", "x": 3, "y": 0},
        {"id": "shop_0", "typeId": "shop", "x": 0, "y": 8},
        {"id": "wood_1", "x": 2, "y": 10},
        {"id": "camp_cloud_8", "typeId": "cloud", "x": 13, "y": 13},
        {"id": "camp_cloud_9", "typeId": "cloud", "x": 14, "y": 13}])";
};

TEST_P(MigrationJourney, AnOldSaveReachesTheLatestVersionWithItsBuildingsAndLetters) {
    // Compared as exact text: another version added to the list below counts as from before the
    // mailbox unless it is named here.
    const bool fromBeforeTheMailbox = GetParam() != "0.24.0";
    std::string camp = Camp;
    if (!fromBeforeTheMailbox) {
        // By then the mailbox, the flag tower and the harpoon shrine already stood.
        camp.insert(1, R"({"id": "mail_building_0", "typeId": "mailbox", "x": 5, "y": 4},
                          {"id": "pierce_wonder_0", "typeId": "wonder", "x": 1, "y": 10},)");
    }
    WriteSave(GetParam(), camp);
    player.Restart();
    EXPECT_TRUE(Get<DataVersionService>().HasVersion("0.27.0"));

    // The fog of Windpost Field spreads over its generator corner again, and the furnaces of cleared corners stand.
    EXPECT_THAT(Layout("island_level_rev_1"), testing::Contains("camp_cloud_2 1,4"));
    EXPECT_TRUE(HasObject("camp_island_level", "T1_converter_2_broken"));
    // The 0.24.0 save already holds this shrine, so there it must survive; in the older saves it
    // has to be added.
    EXPECT_TRUE(HasObject("camp_island_level", "pierce_wonder_0")) << testing::PrintToString(State());
    if (fromBeforeTheMailbox) {
        for (const char* building : {"mail_building_0", "crew_fusion_building_0"}) {
            EXPECT_TRUE(HasObject("camp_island_level", building)) << building;
        }
        for (const char* letter : {"fleetBuildingMessage", "wheelMakerMigratorReward", "migrator_pierceWonderMail"}) {
            EXPECT_TRUE(Lists::Contains(Letters(), letter)) << letter << testing::PrintToString(State());
        }
    }
    EXPECT_TRUE(Lists::Contains(Letters(), "migrator_IRG"));

    // A second start finds nothing to do.
    const Texts migrated = State();
    player.Restart();
    // The state includes the version list, so a version recorded a second time would show here.
    EXPECT_EQ(State(), migrated);

    // At home every letter with something in it can be opened.
    GoTo("camp_island_level");
    auto& mailbox = Get<MailBoxSystem>();
    ASSERT_TRUE(mailbox.GetMailboxEntity());
    const auto letters = mailbox.GetMessageData();
    int opened = 0;
    int withContents = 0;
    for (const auto& letter : letters) {
        // Passed over only when the letter has neither a payload of its own nor a template.
        if (letter->payload.empty() && !Get<DataProviderSystem>().GetMailTemplateData(letter->templateId)) {
            continue;
        }
        ++withContents;
        mailbox.TrySpawnMessagePayload(letter, [&] { ++opened; });
        player.Wait(1);
    }
    // Without this, no letters at all would pass the next check as 0 equal to 0.
    EXPECT_GT(withContents, 0);
    EXPECT_EQ(opened, withContents);
}

INSTANTIATE_TEST_SUITE_P(FromEachOldVersion, MigrationJourney, testing::Values("0.15.0", "0.16.2", "0.24.0"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names take only letters, digits and underscores, so "0.16.2"
                             // becomes "From0_16_2".
                             return "From" + ::brinehold::Strings::Replace(info.param, ".", "_");
                         });

// A suite of its own, because GoogleTest doesn't let TEST_F and TEST_P share one. It has no
// parameter, so GetParam must not be called in it.
class FailedMigrationJourney : public MigrationJourney {};

TEST_F(FailedMigrationJourney, ABlockThatFailsLeavesTheOldSaveWhole) {
    WriteSave("0.24.0", Camp);
    // A damaged island record stops the block that converts the islands' dates.
    Store().Set("runtime_island_level_rev_0", JsonValue::Parse(R"({"runtimeGridObjects": 7})"), true);
    Store().Flush();
    // Called only to learn the file's path while the game still runs; the text it returns is
    // dropped.
    OnDisk("app_version");
    player.Quit();
    // Read after quitting, so that anything written on the way out is already part of what the
    // failed start is compared with.
    const std::string camp = OnDisk("runtime_camp_island_level");
    const std::string field = OnDisk("runtime_island_level_rev_1");
    const std::string letters = OnDisk("player_data");
    player.Start();
    EXPECT_THROW(player.WaitUntilStarted(), DriverError);
    player.Quit();
    EXPECT_EQ(OnDisk("runtime_camp_island_level"), camp);
    EXPECT_EQ(OnDisk("runtime_island_level_rev_1"), field);
    EXPECT_EQ(OnDisk("player_data"), letters);
    EXPECT_THAT(OnDisk("app_version"), testing::Not(HasSubstr("0.27.0")));

    // Once the record is mended the next start migrates.
    Sqlite::Connection(saveFile).Run("DELETE FROM storage WHERE file = 'runtime_island_level_rev_0'");
    player.Start();
    player.WaitUntilStarted();
    EXPECT_TRUE(Get<DataVersionService>().HasVersion("0.27.0"));
    EXPECT_THAT(Layout("island_level_rev_1"), testing::Contains("camp_cloud_2 1,4"));
}

}  // namespace
}  // namespace brinehold
