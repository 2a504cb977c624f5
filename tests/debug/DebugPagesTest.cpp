/*
 * Presses the buttons of the debug pages and the shortcut cheats in a running game and reads the
 * effect from the services, the store, the preferences or the screen. Inputs are set as fields on
 * a page object, then the page's method is called, as a tester would fill in a field and press a
 * button. Refused input is checked twice: the expected report must appear and the game's data must
 * stay the same. Some effects need game time, so those tests wait or restart the player before
 * they look.
 */
#include <filesystem>
#include <limits>

#include "accounts/abtests/ABTestSystem.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "debug/FunctionalityOptions.h"
#include "debug/GraphicQualityOptions.h"
#include "debug/QAOptions.h"
#include "debug/ResourceOptions.h"
#include "debug/ServerOptions.h"
#include "debug/ShortcutSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/device/Preferences.h"
#include "platform/inject/Container.h"
#include "server/cloud/CloudService.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugPagesTest : public GameTest {
protected:
    // These accessors ask the service on each call, so a test that restarts the game must call
    // them again and not keep a reference from before.
    RuntimeChaptersProgressionDataService& Chapters() { return Get<RuntimeChaptersProgressionDataService>(); }
    RuntimeProgressionData& Progression() { return *Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }
    RuntimeCurrencyData& Wallet() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    std::vector<std::string> CurrentChapterIds() {
        std::vector<std::string> ids;
        if (const auto& current = Chapters().GetCurrentChapters()) {
            for (const auto& [thread, chapter] : *current) {
                // A thread without a chapter adds an empty id instead of being skipped, so
                // ElementsAre also notices a thread that should not be there.
                ids.push_back(chapter ? chapter->chapterId : "");
            }
        }
        return ids;
    }
};

TEST_F(DebugPagesTest, JumpingToAChapterCompletesWhatItNeedsAndAnUnknownOneChangesNothing) {
    FunctionalityOptions page;
    page.chapterToUnlock = "chapter_B";
    page.JumpToChapterById();
    EXPECT_THAT(Chapters().GetCompletedChapters(), ElementsAre("chapter_A"));
    EXPECT_THAT(CurrentChapterIds(), ElementsAre("chapter_B"));

    // Jumping back rebuilds the completed list: chapter_A, completed by the jump to chapter_B, is
    // taken out again.
    page.chapterToUnlock = "chapter_A";
    page.JumpToChapterById();
    EXPECT_THAT(Chapters().GetCompletedChapters(), IsEmpty()) << "it needs nothing";
    EXPECT_THAT(CurrentChapterIds(), ElementsAre("chapter_A"));

    page.chapterToUnlock = "chapter_nowhere";
    page.JumpToChapterById();
    EXPECT_EQ(reports.Take("No ChapterData found for id \"chapter_nowhere\"."), 1);
    EXPECT_THAT(CurrentChapterIds(), ElementsAre("chapter_A")) << "the player's chapters stay as they were";
}

TEST_F(DebugPagesTest, ACompletedChapterIsNotResetAndZeroAmountsDoNothing) {
    FunctionalityOptions page;
    page.chapterToUnlock = "chapter_A";
    page.JumpToChapterById();
    const Ref<RuntimeChapterData> chapter = Chapters().GetCurrentChapters()->at(ChapterThreadType::Main);
    // The Ref points at the live record, so setting the flag here is enough to make the page
    // refuse the reset.
    chapter->completed = true;
    page.ResetProgressInThread();
    EXPECT_EQ(reports.Take("Can't reset completed task in chapter chapter_A."), 1);

    // The jump filled only the main thread, so thread Three has no chapter to add progress to.
    page.thread = ChapterThreadType::Three;
    page.AddProgressInThread();
    EXPECT_EQ(reports.Take("No active chapter was found on thread Three."), 1);

    // Compared with the values from before, so the test does not depend on what a new player
    // starts with.
    const int reputation = Progression().reputationPoints;
    const int shipLevel = Progression().shipLevel;
    page.RepToAdd = 0;
    page.AddRep();
    page.shipLevel = 0;
    page.JumpToShipLevel();
    EXPECT_EQ(Progression().reputationPoints, reputation);
    EXPECT_EQ(Progression().shipLevel, shipLevel);
}

// The two caps differ: a ticket cheat at the maximum adds nothing, while a battle token still goes
// one above its maximum and leaves no recharge time running.
TEST_F(DebugPagesTest, CheatsOnCurrenciesRespectTheirCapsAndTheFastForwardToggles) {
    auto& cheats = Get<ShortcutSystem>();
    const Ref<GameConfig> config = Get<DataProviderSystem>().GetGameConfig();
    Wallet().invasionTicketCurrency = config->fleetInvasionMaxTickets;
    cheats.AddInvasionTicket();
    EXPECT_EQ(Wallet().invasionTicketCurrency, config->fleetInvasionMaxTickets);
    Wallet().battleTokensCurrency = config->pvpMaxBattleTokens;
    cheats.AddBattleToken();
    EXPECT_EQ(Wallet().battleTokensCurrency, config->pvpMaxBattleTokens + 1);
    EXPECT_EQ(Wallet().battleTokensRechargeTimeLeft, 0);

    // Far more than the player has; the points stop at 0 and do not go negative.
    cheats.AddReputation(-1'000'000);
    EXPECT_EQ(Progression().reputationPoints, 0);
    cheats.UnlockAllIslands();
    EXPECT_EQ(Progression().pirateLevel, std::numeric_limits<int>::max());

    // One button switches two things together: time runs at 50 and level persistence goes off, and
    // the second press restores both.
    cheats.ScaleTime();
    EXPECT_EQ(Time::TimeScale(), 50);
    EXPECT_FALSE(Get<LevelPersistentSystem>().enablePersistence);
    cheats.ScaleTime();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(Get<LevelPersistentSystem>().enablePersistence);
}

TEST_F(DebugPagesTest, AVariantThatIsNoJsonObjectStoresNothing) {
    auto& store = Get<DatabaseService>();
    // Every later check expects this flag to remain true, so the test stops here if it is not. The
    // fallback is false, which means a missing key fails as well.
    ASSERT_TRUE(store.Get<bool>("default_data", false));
    QAOptions page;
    // Empty text, text that is no JSON, and valid JSON of the wrong kind: an array parses but is
    // still no object.
    for (const std::string text : {"", "not json", "[1, 2]"}) {
        page.ABtestVariant = text;
        page.StartABTestVariant();
        // Expecting 1 in each round works because a report that was taken is not counted again.
        EXPECT_EQ(reports.Take("The variant is not a JSON object."), 1) << text;
        EXPECT_TRUE(store.Get<bool>("default_data", false)) << text;
    }
}

TEST_F(DebugPagesTest, AShippedVariantFileIsFoundByItsNameAndStartsTheNextGameWithIt) {
    auto& store = Get<DatabaseService>();
    QAOptions page;
    page.ABtestVariant = "no_such_variant";
    page.StartLocalAbTestVariant();
    EXPECT_TRUE(reports.Logged("There is no variant file Data/Diff/no_such_variant.json"));
    EXPECT_TRUE(store.Get<bool>("default_data", false));

    page.ABtestVariant = "generous_start";
    page.StartLocalAbTestVariant();
    // Loading puts the text of the file into the field, replacing the name that was typed there.
    EXPECT_TRUE(page.ABtestVariant.starts_with("{")) << page.ABtestVariant;
    // The fallback is now true, so only a stored false can pass.
    EXPECT_FALSE(store.Get<bool>("default_data", true));
    EXPECT_TRUE(Get<ABTestSystem>().IsAbTestActive());
    // The next start builds a new player from the varied tables.
    player.Wait(2);
    player.Restart();
    // Both amounts show that the variant reached the new game: one in the config table, the other
    // in the wallet of the newly built player.
    EXPECT_EQ(Get<DataProviderSystem>().GetGameConfig()->initialSC, 5000);
    EXPECT_EQ(Wallet().hardCurrency, 500);
}

TEST_F(DebugPagesTest, TheQualityButtonsKeepTheShippedThresholdsToComeBackTo) {
    auto& store = Get<DatabaseService>();
    // Reads the config from the store at each use, so a comparison sees what the buttons wrote and
    // not an earlier object.
    const auto config = [&] { return store.Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG); };
    const float memory = config()->androidLowQualityMemoryThreshold;
    const float processor = config()->androidLowQualityProcessorRatioThreshold;

    // Pressed before any quality was forced, so there are no kept thresholds to restore and the
    // shipped ones must survive.
    GraphicQualityOptions::SetDefaultQualitySettings();
    EXPECT_EQ(config()->androidLowQualityMemoryThreshold, memory) << "nothing was kept yet";
    GraphicQualityOptions::ShowQuality(GraphicQualityOptions::LOW_QUALITY_THRESHOLD);
    EXPECT_EQ(GraphicQualityOptions::IsLowQuality(), "yes");
    // Two forced qualities in a row: the thresholds restored below must be the shipped ones, not
    // those set by the first press.
    GraphicQualityOptions::ShowQuality(GraphicQualityOptions::HIGH_QUALITY_THRESHOLD);
    EXPECT_EQ(GraphicQualityOptions::IsLowQuality(), "no");
    GraphicQualityOptions::SetDefaultQualitySettings();
    EXPECT_EQ(config()->androidLowQualityMemoryThreshold, memory);
    EXPECT_EQ(config()->androidLowQualityProcessorRatioThreshold, processor);

    // Sixty frames a second wait for the display; thirty do not.
    GraphicQualityOptions::SixtyFPS();
    EXPECT_EQ(Slot<FrameLoop>().targetFrameRate, 60);
    EXPECT_EQ(Slot<FrameLoop>().vSyncCount, 1);
    player.Wait(0.1);
    GraphicQualityOptions::ThirtyFPS();
    EXPECT_EQ(Slot<FrameLoop>().targetFrameRate, 30);
    EXPECT_EQ(Slot<FrameLoop>().vSyncCount, 0);
}

TEST_F(DebugPagesTest, TheServerClockOffsetGoesBackToNoneFromZeroHours) {
    ServerOptions page;
    page.hoursToSkip = 5;
    page.SetServerTimeOffset();
    EXPECT_EQ(Preferences::GetInt(Constants::SERVER_TIME_OFFSET), 5);
    EXPECT_EQ(Preferences::GetInt(Constants::SERVER_TIME_IS_OFFSET), 1);
    EXPECT_TRUE(page.isOffsetApplied);
    // Zero hours clears the stored offset and also the separate flag that says an offset is in
    // force.
    page.hoursToSkip = 0;
    page.SetServerTimeOffset();
    EXPECT_EQ(Preferences::GetInt(Constants::SERVER_TIME_OFFSET), 0);
    EXPECT_EQ(Preferences::GetInt(Constants::SERVER_TIME_IS_OFFSET), 0);
    EXPECT_FALSE(page.isOffsetApplied);

    QAOptions::ToggleExpandedDamage();
    EXPECT_EQ(Preferences::GetInt(QAOptions::EXPANDED_DAMAGE_ON), 1);
    QAOptions::ToggleExpandedDamage();
    EXPECT_EQ(Preferences::GetInt(QAOptions::EXPANDED_DAMAGE_ON), 0);
}

TEST_F(DebugPagesTest, InventoryAndLettersFollowTheirInputs) {
    ResourceOptions page;
    // Amounts below 1 are raised to 1, so -3 and 0 both add a single item.
    for (const int amount : {-3, 0, 1}) {
        page.Item_Amount_To_Add = amount;
        EXPECT_EQ(page.ItemAmount(), 1) << amount;
    }
    page.Item_Amount_To_Add = 4;
    // Taken first, since the player may already own wood; only the difference of 4 matters.
    const int wood = Get<InventoryService>().GetItemQuantity("wood");
    page.AddInventoryItem(ResourceOptions::WOOD_TYPE);
    EXPECT_EQ(Get<InventoryService>().GetItemQuantity("wood"), wood + 4);

    // An unknown type is reported and leaves no entry with a quantity behind.
    page.Item_Type_To_Add = "pebbles";
    page.Add_Type_ToInventory();
    EXPECT_TRUE(reports.Logged("No type named pebbles"));
    EXPECT_EQ(Get<InventoryService>().GetItemQuantity("pebbles"), 0);

    const auto letters = Get<MailBoxSystem>().GetMessageData().size();
    // A letter is sent only for a version that has one: 9.9.9 leaves the count alone and 0.24.0
    // adds one.
    page.AppVersionMail = "9.9.9";
    page.SendNewVersionMail();
    EXPECT_EQ(Get<MailBoxSystem>().GetMessageData().size(), letters) << "that version has no letter";
    page.AppVersionMail = "0.24.0";
    page.SendNewVersionMail();
    EXPECT_EQ(Get<MailBoxSystem>().GetMessageData().size(), letters + 1);
}

TEST_F(DebugPagesTest, ASpawnedFigureheadOrPieceOfEquipmentJoinsTheShipsLists) {
    ResourceOptions page;
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    const auto figureheads = ship->AvailableFigureheads.size();
    const auto equipment = ship->AvailableEquipments.size();
    page.ObjectId = "pierce_figurehead_2";
    page.SpawnSingleObject();
    page.ObjectId = "weapon_0_rarity_1";
    page.SpawnSingleObject();
    // The spawned objects reach the ship's lists only after some game time.
    player.Wait(1);
    // Has to be an ASSERT: without the new entry, back() would look at another figurehead or at an
    // empty list.
    ASSERT_EQ(ship->AvailableFigureheads.size(), figureheads + 1);
    EXPECT_EQ(ship->AvailableFigureheads.back()->Id, "pierce_figurehead_2");
    // The level matches the number at the end of the id.
    EXPECT_EQ(ship->AvailableFigureheads.back()->Level, 2);
    // Both lists refer to the same object, not to two equal ones.
    EXPECT_EQ(ship->NewFigureheads.back(), ship->AvailableFigureheads.back());
    ASSERT_EQ(ship->AvailableEquipments.size(), equipment + 1);
    EXPECT_EQ(ship->AvailableEquipments.back()->Id, "weapon_0_rarity_1");
}

TEST_F(DebugPagesTest, EveryTestLetterOpensWithTheIconsOfWhatItEncloses) {
    ResourceOptions page;
    const DebugMembers members = page.Members();
    // Finds a button by the name shown on the page, so a renamed button fails here with that name.
    // The ASSERT leaves only this lambda, not the test; the message count checked after each press
    // then stops the test.
    const auto press = [&](const std::string& name) {
        const auto button = std::ranges::find(members, name, &DebugMember::name);
        ASSERT_NE(button, members.end()) << name;
        Invoke(button->press);
    };
    const Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
    // The invasion's chest is drawn at random from five kinds, so it is sent often enough to show each.
    std::vector<std::string> buttons = {"SendSkirmishMail", "SendPvpMail", "SendInvasionNonParticipationMail",
                                        "SendInvasionUnlockedNonParticipationMail"};
    // Twelve more presses of the same button, which makes 16 rounds with the four above.
    buttons.insert(buttons.end(), 12, "SendInvasionRewardMail");
    for (const std::string& button : buttons) {
        // Emptied in each round, so the one letter in the mailbox is the one just sent and the tap
        // cannot open another.
        record->messages.clear();
        press(button);
        ASSERT_EQ(record->messages.size(), 1U) << button;
        Get<GUIService>().ChangeState(Constants::GUI_STATE_ID_MAILBOX_PANEL, true);
        player.Tap("template_mailbox_mail_component");
        EXPECT_TRUE(player.Sees("rewardPart")) << button;
        // Closes the letter, so the next round does not find the reward part of this one still on
        // screen.
        player.Tap("mailbox_letter_panel/closeButton");
    }
}

// The report is nested by tabs: the level, then each cloud with one tab, then the resources under
// it with two. An unknown level gives a sentence instead of a report.
TEST_F(DebugPagesTest, TheIslandReportCountsResourcesUnderTheirClouds) {
    EXPECT_EQ(ResourceOptions::IslandResourcesReport("island_level_99"), "Level island_level_99 doesn't exists");
    const std::string report = ResourceOptions::IslandResourcesReport("camp_island_level");
    EXPECT_TRUE(report.starts_with("camp_island_level:\n\t")) << report;
    EXPECT_NE(report.find("\tcamp_cloud_1:\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\t\twood_raw_0:"), std::string::npos) << report;
}

TEST_F(DebugPagesTest, AHardDeleteWaitsForTheCloudAndSaysSoOnlyWhenItWorked) {
    // Returns while the cloud request is still open; the quit comes in a later frame.
    ServerOptions::HardDelete();
    EXPECT_FALSE(Slot<FrameLoop>().IsQuitRequested()) << "the cloud has not answered yet";
    player.WaitUntil(
        "the quit", [] { return Slot<FrameLoop>().IsQuitRequested(); }, ServerOptions::HARD_DELETE_TIMEOUT_SECONDS + 1);
    EXPECT_TRUE(reports.Logged("All data cleared!"));
    // The local database file is gone as well, not only the cloud save.
    EXPECT_FALSE(std::filesystem::exists(Get<DatabaseService>().BuildDatabasePath("bh_db")));
}

/// A cloud that never answers a hard delete.
class SilentCloud : public CloudService {
public:
    // The task comes from a source that nobody completes, so whoever awaits it stays suspended
    // until a timeout of their own.
    Task<bool> HardDelete() override { return never.GetTask(); }

    // A member, so the pending task's source lives as long as the cloud.
    TaskCompletionSource<bool> never;
};

TEST_F(DebugPagesTest, AHardDeleteTheCloudNeverAnswersStillWipesAndQuitsWithoutClaimingSuccess) {
    // Must come before HardDelete, which would otherwise reach the usual cloud service.
    Slot<Container>().Override<CloudService>(MakeRef<SilentCloud>());
    ServerOptions::HardDelete();
    // One second before the timeout nothing may have happened; the wait of 2 seconds below then
    // spans the moment it runs out.
    player.Wait(ServerOptions::HARD_DELETE_TIMEOUT_SECONDS - 1);
    EXPECT_FALSE(Slot<FrameLoop>().IsQuitRequested()) << "it waits for the cloud";
    player.WaitUntil(
        "the quit", [] { return Slot<FrameLoop>().IsQuitRequested(); }, 2);
    EXPECT_FALSE(reports.Logged("All data cleared!"));
    // The local wipe went through, but the log has to say that the cloud copy is in doubt.
    EXPECT_TRUE(reports.Logged("the cloud save may remain"));
    EXPECT_FALSE(std::filesystem::exists(Get<DatabaseService>().BuildDatabasePath("bh_db")));
}

}  // namespace
}  // namespace brinehold
