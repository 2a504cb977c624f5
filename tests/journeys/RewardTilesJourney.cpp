#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"
#include "online_ui/pvp/PvpLeagueInfoCardViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Text.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_reward_info_panel.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"
#include "ui/panel_ids/pvp_league_info_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {
namespace {

/// The words that a shown label of the tile holds; empty while it is hidden or bare.
std::string Shown(const Node& tile, const char* label) {
    const Handle<Node> node = tile.FindDescendant(label);
    const Handle<Text> text = node && node->ActiveInHierarchy() ? node->GetScript<Text>() : nullptr;
    return text ? text->GetText() : "";
}

// Every reward tile of every screen that shows rewards tells what it gives: its count, or, where the tile shows a
// reward that comes by chance or a chest's possible contents without one, its name. Two identical pictures without
// either told a player nothing.
TEST(RewardTilesJourney, EveryRewardTileShowsItsCountOrItsName) {
    Player player;
    // Far enough on for a stronghold's walls to be open to attack.
    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 12;
    auto& gui = player.Get<GUIService>();
    auto& data = player.Get<DataProviderSystem>();
    struct Screen {
        const char* panel;
        std::function<void()> open;
    };
    const std::vector<Screen> screens = {
        {Constants::PANEL_ID_STRONGHOLD_ENTER,
         [&] {
             constexpr char Stronghold[] = "zone_stronghold_type_blast";
             player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->playedStrongholdDifficulties.try_emplace(
                 Stronghold);
             gui.OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER)
                 ->SetData(Stronghold, 0, false, Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
         }},
        {Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS,
         [&] {
             gui.OpenPanelView<FleetInvasionRewardListViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_INFO_DETAILS)
                 ->Setup();
         }},
        {Constants::PANEL_PVP_LEAGUE_INFO_PANEL,
         [&] { gui.OpenPanelView<PvpLeagueInfoCardViewPresenter>(Constants::PANEL_PVP_LEAGUE_INFO_PANEL)->Setup(); }},
        // A raid on a tribe's convoy, whose loot is shown without numbers.
        {Constants::PANEL_SKIRMISH_ENTER_PANEL,
         [&] {
             gui.OpenPanelView<SkirmishEnterViewPresenter>(Constants::PANEL_SKIRMISH_ENTER_PANEL)
                 ->InvasionSetup(data.GetTribeData("tribe_pierce"), data.GetSkirmish("skirmish_tribe_pierce"), 9,
                                 "island_rev_2");
         }},
        {Constants::PANEL_FORT_ARENA_ENTER,
         [&] {
             gui.OpenPanelView<FortArenaEnterViewPresenter>(Constants::PANEL_FORT_ARENA_ENTER)
                 ->SetData("island_level_rev_13");
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.panel);
        screen.open();
        player.Wait(1);
        const Node& panel = gui.GetPanelView(screen.panel)->GetNode();
        int tiles = 0;

        for (const Handle<QuestRewardViewPresenter>& tile : panel.GetScriptsInChildren<QuestRewardViewPresenter>()) {
            if (!tile->GetNode().ActiveInHierarchy()) {
                continue;
            }
            ++tiles;
            const std::string count = Shown(tile->GetNode(), "amountText");
            const std::string name = Shown(tile->GetNode(), "nameText");
            EXPECT_TRUE(!count.empty() || !name.empty())
                << "tile " << tiles << " (" << tile->GetNode().name << ") shows neither a count nor a name";
        }
        EXPECT_GT(tiles, 0) << "the screen shows its rewards";
        gui.ClosePanelView(screen.panel);
        player.Step();
    }
}

// A stronghold's loot row tells what a stage may give, the same at every opening: each kind of reward once, named.
// It drew the loot anew each time, so one opening read Experience, Gems, Gold, Reputation and the next Experience,
// Reputation, Gold, Gold.
TEST(RewardTilesJourney, AStrongholdsLootRowShowsEachKindOnceAndTheSameAtEveryOpening) {
    Player player;
    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 5;
    auto& gui = player.Get<GUIService>();
    // Harpoon Hold, whose outer wall a captain of level 5 may storm.
    constexpr char Stronghold[] = "zone_stronghold_type_pierce";
    player.Get<RuntimePlayerDataService>().GetRuntimePlayerData()->playedStrongholdDifficulties.try_emplace(Stronghold);
    std::vector<std::string> first;
    for (int opening = 0; opening < 12; ++opening) {
        SCOPED_TRACE(opening);
        gui.OpenPanelView<StrongholdBattleEnterViewPresenter>(Constants::PANEL_ID_STRONGHOLD_ENTER)
            ->SetData(Stronghold, 0, false, Time::LocalNow(), StrongholdArrivalMethod::ZoneMap);
        player.Wait(1);
        const Node& panel = gui.GetPanelView(Constants::PANEL_ID_STRONGHOLD_ENTER)->GetNode();
        std::vector<std::string> row;
        for (const Handle<QuestRewardViewPresenter>& tile : panel.GetScriptsInChildren<QuestRewardViewPresenter>()) {
            if (tile->GetNode().ActiveInHierarchy()) {
                row.push_back(Shown(tile->GetNode(), "nameText") + "|" + Shown(tile->GetNode(), "amountText"));
            }
        }
        std::vector<std::string> sorted = row;
        std::ranges::sort(sorted);
        EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "two tiles show the same reward";
        if (opening == 0) {
            first = row;
            EXPECT_GE(row.size(), 4U) << "the stage's loot and the clock's prizes";
        }
        EXPECT_EQ(row, first);
        gui.ClosePanelView(Constants::PANEL_ID_STRONGHOLD_ENTER);
        player.Step();
    }
}

}  // namespace
}  // namespace brinehold
