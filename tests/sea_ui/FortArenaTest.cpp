/*
 * Checks what the fort arena's panels pay, promise and show, and how the battle screens treat the
 * hull when a session ends. The reputation tests take their levels and amounts from the loaded
 * configuration, so they follow a change of balance. Each one writes the shared runtime
 * progression first and opens the panel afterwards, because the win panel pays into that same
 * record.
 */
#include "analytics/service/IAnalyticsService.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IFortArenaLogic.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/factory/FactoryGUI.h"
#include "framework/game/GameServices.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/arenas/FortArenaWinViewPresenter.h"
#include "sea_ui/battle/BattleHudPresenter.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_results.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"
#include "ui/panel_ids/fort_arena_lose_panel.h"
#include "ui/panel_ids/fort_arena_win_panel.h"

namespace brinehold {
namespace {

/// The arena off Parrot Mountain, whose win pays reputation from the configured pirate level on.
class FortArenaTest : public FactoryTest {
protected:
    Ref<RuntimeProgressionData> Progress() { return Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }
    Ref<GameConfig> Config() { return data.GetGameConfig(); }

    // Opening the panel and handing it the arena pays at once: callers set pirateLevel and
    // reputationPoints beforehand and read the new total straight after.
    void Win() {
        Get<GUIService>()
            .OpenPanelView<FortArenaWinViewPresenter>(Constants::PANEL_FORT_ARENA_WIN)
            ->SetData("island_level_rev_13");
    }
};

TEST_F(FortArenaTest, AWinPaysReputationUpToItsCeiling) {
    const int reward = Config()->tribesFortsWinReputationPoints;
    const int ceiling = Config()->maxReputation;
    Progress()->pirateLevel = Config()->reputationPirateLevelUnlock;
    // With a ceiling of 100 and a reward of 10, the first row goes from 95 to 100, cut short by
    // the ceiling, and the second from 40 to 50, paid in full.
    const struct {
        int before;
        int after;
    } cases[] = {{ceiling - reward / 2, ceiling}, {ceiling / 2 - reward, ceiling / 2}};
    for (const auto& [before, after] : cases) {
        Progress()->reputationPoints = before;
        Win();
        EXPECT_EQ(Progress()->reputationPoints, after);
        // The panel names the full reward even where the ceiling swallows part of it.
        EXPECT_EQ(player.TextOf("reputationRewardText"), "+" + std::to_string(reward));
        EXPECT_EQ(player.TextOf("reputationHUDText"), std::to_string(after) + " / " + std::to_string(ceiling));
        EXPECT_TRUE(player.Sees("rewardsSceneObject"));
    }
}

TEST_F(FortArenaTest, AYoungPirateIsPromisedAndPaidNoReputation) {
    // One level below the unlock is the highest that earns nothing; the test above stands on the
    // unlock itself.
    Progress()->pirateLevel = Config()->reputationPirateLevelUnlock - 1;
    Progress()->reputationPoints = 30;
    const auto gate = Get<GUIService>().OpenPanelView<FortArenaEnterViewPresenter>(Constants::PANEL_FORT_ARENA_ENTER);
    gate->SetData("island_level_rev_13");
    EXPECT_EQ(player.TextOf("shipAmountText"), "x2");
    EXPECT_FALSE(player.Sees("rewardContainer/template_quest_reward_item"));
    gate->OnClose();

    Win();
    EXPECT_EQ(Progress()->reputationPoints, 30);
    EXPECT_FALSE(player.Sees("rewardsSceneObject"));
}

TEST_F(FortArenaTest, ATableMissingTheArenaOrADefenderIsReportedAndShowsNoShips) {
    IFortArenaDataProvider& arenas = Get<IGameDataProvider>().FortArenaDataProvider();
    const FortArenaInfo missing = arenas.GetFortArenaInfo("no_such_arena");
    // An unknown id gives one report and an info with null data and no ships, so a caller has to
    // check FortArenaData before using it.
    EXPECT_EQ(reports.Take("no fort arena row no_such_arena"), 1);
    EXPECT_FALSE(missing.FortArenaData);
    EXPECT_EQ(missing.ShipCount, 0);

    AddRows<FortArenasDataRoot>("fort_arenas_data",
                                R"([{"id": "island_level_rev_13", "ships": ["no_such_ship", "no_such_ship"]}])");
    const auto gate = Get<GUIService>().OpenPanelView<FortArenaEnterViewPresenter>(Constants::PANEL_FORT_ARENA_ENTER);
    gate->SetData("island_level_rev_13");
    // Each entry is looked up for itself, so one unknown id listed twice is reported twice, and
    // neither counts towards the ships shown.
    EXPECT_EQ(reports.Take("no zone object row no_such_ship"), 2);
    EXPECT_EQ(player.TextOf("shipAmountText"), "x0");
}

TEST_F(FortArenaTest, ResultPanelsTakeTheLastHitNumbersOffTheScreen) {
    for (const char* panel : {Constants::PANEL_FORT_ARENA_WIN, Constants::PANEL_FORT_ARENA_LOSE,
                              Constants::PANEL_ID_FLEET_INVASION_RESULTS}) {
        Get<FactoryGUI>().DisplayFloatingTextScreenPos("-37", {300, 300, 0}, "hit_floating_text_blast_fx");
        // Without this wait the check below could pass merely because the number had not appeared
        // yet.
        player.WaitFor(Target::Text("-37"), 1);
        Get<GUIService>().OpenPanelView(panel);
        player.Step();
        EXPECT_FALSE(player.Sees(Target::Text("-37"))) << panel;
        Get<GUIService>().ClosePanelView(panel, true);
    }
}

TEST_F(FortArenaTest, LeavingTheGameMidBattleGivesTheHullBackOnlyInTheScreensOwnKindOfBattle) {
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    const struct {
        const char* screen;
        const char* level;
        bool restores;
    } cases[] = {{"fort_arena_hud", "fort_arena_rev_13", true},
                 {"fort_arena_hud", "skirmish_level_0", false},
                 {"skirmish_hud", "skirmish_level_0", true},
                 {"skirmish_hud", "fort_arena_rev_13", false}};
    for (const auto& [screen, level, restores] : cases) {
        const Handle<BattleHudPresenter> hud = Get<GUIService>().OpenPanelView<BattleHudPresenter>(screen);
        // Written after the screen has opened, so the level must be read as the session ends: read
        // on opening, the second row would still find the first row's arena and restore the hull.
        save->currentLevelId = level;
        ship->PreviousHp = 80;
        ship->CurrentHp = 30;
        hud->OnSessionEnding();
        EXPECT_EQ(ship->CurrentHp, restores ? 80 : 30) << screen << " in " << level;
        Get<GUIService>().ClosePanelView(screen, true);
    }
    // The screens hear of it by themselves.
    ship->CurrentHp = 30;
    // The last row left fort_arena_rev_13 as the level and 80 as PreviousHp, so only CurrentHp had
    // to be lowered again.
    GameServices::Analytics()->OnSessionEnding.Raise();
    EXPECT_EQ(ship->CurrentHp, 80);
}

}  // namespace
}  // namespace brinehold
