/*
 * Opens the victory or the defeat screen directly, with no battle fought, and taps its sail button
 * to see where the ship ends up. The destination depends on the kind of skirmish given to Setup
 * and on the island id kept in the save. The fixture gives the ship a damaged hull and a different
 * earlier one, so that a restored hull can be told from an untouched one.
 */
#include "app/base/constants/WorldIds.h"
#include "data/records/AllTables.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "sea_ui/results/ChapterSkirmishVictoryViewPresenter.h"
#include "sea_ui/results/SkirmishLoseViewPresenter.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/chapter_skirmish_victory.h"
#include "ui/panel_ids/skirmish_lose_panel.h"

namespace brinehold {
namespace {

/// Where the screens at the end of a battle send the ship, with the hull it had when the battle began.
class BattleReturnTest : public FactoryTest {
protected:
    BattleReturnTest() {
        // The name is a key into the game's wording, which the victory screen shows as "Victory!".
        AddRows<SkirmishesDataRoot>("skirmishes_data", R"([
            {"id": "chapter_brawl", "skirmishType": "Chapter", "name": "Battle/Victory"},
            {"id": "plain_brawl", "skirmishType": "Skirmish"}])");
        const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
        ship->PreviousHp = 77;
        ship->CurrentHp = 3;
    }

    /// Taps the button, which mends the hull at once; at home the island goes on mending it.
    void SailFrom(const std::string& button, const std::string& levelId) {
        player.Tap(button);
        // Read straight after the tap, before the voyage, since at home the value may already have
        // risen past 77.
        EXPECT_FLOAT_EQ(Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp, 77);
        // The level id alone is not enough: the voyage counts as over once the level's own HUD
        // state is back as well.
        player.WaitUntil("the voyage home", [&] {
            return save->currentLevelId == levelId && Get<GUIService>().CurrentStateId() == "level_hud_state";
        });
        // Both panels are checked whichever was opened, so one helper serves both screens.
        EXPECT_FALSE(Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_CHAPTER_SKIRMISH_VICTORY));
        EXPECT_FALSE(Get<GUIService>().IsPanelOpen(Constants::PANEL_SKIRMISH_LOSE_PANEL));
    }
};

TEST_F(BattleReturnTest, AWonChapterBattleNamesItselfAndSailsBackToTheIslandItLeft) {
    save->previousIslandLevelId = "island_level_0";
    const auto screen = Get<GUIService>().OpenPanelView<ChapterSkirmishVictoryViewPresenter>(
        Constants::PANEL_ID_CHAPTER_SKIRMISH_VICTORY);
    screen->Setup(data.GetSkirmish("chapter_brawl"));
    EXPECT_EQ(player.TextOf("skirmishNameText"), "Victory!");
    SailFrom("chapter_skirmish_victory/sailButton", "island_level_0");
}

TEST_F(BattleReturnTest, AfterAChapterBattleWithoutAnIslandToReturnToTheShipGoesHome) {
    // An empty id means there is no island to go back to, so the camp is the fallback.
    save->previousIslandLevelId.clear();
    Get<GUIService>()
        .OpenPanelView<ChapterSkirmishVictoryViewPresenter>(Constants::PANEL_ID_CHAPTER_SKIRMISH_VICTORY)
        ->Setup(data.GetSkirmish("chapter_brawl"));
    SailFrom("chapter_skirmish_victory/sailButton", Constants::CAMP_LEVEL_ID);
}

// The island id stays the same for both rounds. The chapter battle follows it, while the plain
// skirmish ignores it and sails to the camp.
TEST_F(BattleReturnTest, ALostBattleSailsBackToTheIslandItLeftOnlyAfterAChapter) {
    save->previousIslandLevelId = "island_level_0";
    for (const auto& [skirmishId, destination] :
         {std::pair{"chapter_brawl", "island_level_0"}, std::pair{"plain_brawl", Constants::CAMP_LEVEL_ID}}) {
        Get<GUIService>()
            .OpenPanelView<SkirmishLoseViewPresenter>(Constants::PANEL_SKIRMISH_LOSE_PANEL)
            ->Setup(data.GetSkirmish(skirmishId), false);
        SailFrom("skirmish_lose_panel/sailButton", destination);
        // The first round leaves the hull mended. Without this reset the second could find 77
        // without its own button having done anything.
        Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp = 3;
    }
}

}  // namespace
}  // namespace brinehold
