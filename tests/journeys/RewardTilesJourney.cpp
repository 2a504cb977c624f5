#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "island/mail/MailBoxSystem.h"
#include "online_ui/fleet/FleetInvasionRewardListViewPresenter.h"
#include "online_ui/pvp/PvpLeagueInfoCardViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/ScrollList.h"
#include "progression/quests/QuestRewardViewPresenter.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/battles/StrongholdArrivalMethod.h"
#include "sea_ui/arenas/FortArenaEnterViewPresenter.h"
#include "sea_ui/entry/SkirmishEnterViewPresenter.h"
#include "sea_ui/results/RewardTabViewPresenter.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "sea_ui/strongholds/StrongholdBattleEnterViewPresenter.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/mailbox/LetterViewPresenter.h"
#include "ui/panel_ids/fleet_invasion_reward_info_panel.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"
#include "ui/panel_ids/mailbox_letter_panel.h"
#include "ui/panel_ids/pvp_league_info_panel.h"
#include "ui/panel_ids/quest_panel.h"
#include "ui/panel_ids/skirmish_enter_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {
namespace {

/// The words that a shown label of the tile holds; empty while it is hidden or bare.
std::string Shown(const Node& tile, const char* label) {
    const Handle<Node> node = tile.FindDescendant(label);
    const Handle<Text> text = node && node->ActiveInHierarchy() ? node->GetScript<Text>() : nullptr;
    return text ? text->GetText() : "";
}

/// A shown tile of either kind: the cell of a screen's reward list, or a tab of a won battle's spoils.
struct Tile {
    std::string node;
    std::string count;
    std::string name;
};

std::vector<Tile> TilesOf(const Node& panel) {
    std::vector<Tile> tiles;
    for (const Handle<QuestRewardViewPresenter>& cell : panel.GetScriptsInChildren<QuestRewardViewPresenter>()) {
        const Node& node = cell->GetNode();
        if (node.ActiveInHierarchy()) {
            tiles.push_back({node.name, Shown(node, "amountText"), Shown(node, "nameText")});
        }
    }
    for (const Handle<RewardTabViewPresenter>& tab : panel.GetScriptsInChildren<RewardTabViewPresenter>()) {
        const Node& node = tab->GetNode();
        if (node.ActiveInHierarchy()) {
            tiles.push_back(
                {node.name, Shown(node, "amountText"), Shown(node, "titleText") + Shown(node, "crewNameText")});
        }
    }
    return tiles;
}

/// Opens each screen that shows reward tiles in turn, as its opener fills it, and hands it to `look`.
void OnEveryRewardScreen(const std::function<void(const Node& panel)>& look) {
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
        // The first chapter's rewards, with goods beside its coins and gems.
        {Constants::PANEL_QUEST_PANEL,
         [&] {
             player.Get<TutorialService>().CompleteAllTutorials();
             player.Get<CommandSystem>().Execute(nullptr, "start_chapter_A", Ref<GameEntity>());
             const auto& chapters = player.Get<RuntimeChaptersProgressionDataService>().GetCurrentChapters();
             ASSERT_TRUE(chapters);
             chapters->at(ChapterThreadType::Main)->rewards.push_back({.objectId = "wood_3", .amount = 1});
             gui.OpenPanelView(Constants::PANEL_QUEST_PANEL);
         }},
        // Letters whose single enclosure shows no number: one that the letter's kind encloses, and one of the sender.
        {Constants::PANEL_ID_MAILBOX_LETTER_PANEL,
         [&] {
             auto& mail = player.Get<MailBoxSystem>();
             mail.SendMessage("welcomeMessage", {});
             gui.OpenPanelView<LetterViewPresenter>(Constants::PANEL_ID_MAILBOX_LETTER_PANEL)
                 ->Setup(mail.GetMessageData().back());
         }},
        {Constants::PANEL_ID_MAILBOX_LETTER_PANEL,
         [&] {
             auto& mail = player.Get<MailBoxSystem>();
             mail.SendMessage(
                 "invasionReward",
                 {{.gridObjectId = "unlocked_chest_gold_invasion_3", .icon = "chest_type_3", .quantity = 1}});
             gui.OpenPanelView<LetterViewPresenter>(Constants::PANEL_ID_MAILBOX_LETTER_PANEL)
                 ->Setup(mail.GetMessageData().back());
         }},
        // The spoils of a won fight, hurried through one tap at a time to their summary.
        {Constants::PANEL_SKIRMISH_WIN_PANEL,
         [&] {
             const auto screen = gui.OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL);
             screen->SetupSkirmish(data.GetSkirmish("skirmish_raid_0"));
             for (int tap = 0; tap < 12 && screen->State() != WinAnimationState::Summary; ++tap) {
                 player.Wait(1);
                 player.Tap(Vector2{brinehold::Screen::Width() / 2.0f, brinehold::Screen::Height() / 2.0f});
             }
             ASSERT_EQ(screen->State(), WinAnimationState::Summary);
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.panel);
        screen.open();
        player.Wait(1);
        look(gui.GetPanelView(screen.panel)->GetNode());
        gui.ClosePanelView(screen.panel);
        player.Step();
    }
}

// Every reward tile of every screen that shows rewards tells what it gives: its count, or, where the tile shows a
// reward that comes by chance, a chest's possible contents or a single thing without one, its name. Two identical
// pictures without either told a player nothing.
TEST(RewardTilesJourney, EveryRewardTileShowsItsCountOrItsName) {
    OnEveryRewardScreen([](const Node& panel) {
        const std::vector<Tile> tiles = TilesOf(panel);
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            EXPECT_TRUE(!tiles.at(index).count.empty() || !tiles.at(index).name.empty())
                << "tile " << index + 1 << " (" << tiles.at(index).node << ") shows neither a count nor a name";
        }
        EXPECT_FALSE(tiles.empty()) << "the screen shows its rewards";
    });
}

// A tile's name is read at the size of the interface's other words, whole and under its picture: the tile grows to
// it rather than the name shrinking. The named tiles of one row or grid grow alike, so that they stand in line.
TEST(RewardTilesJourney, ATilesNameIsReadWholeUnderItsPictureAndTheNamedTilesBesideItShareItsSize) {
    int named = 0;
    OnEveryRewardScreen([&](const Node& panel) {
        std::map<const Node*, Vector2> sizeByRow;
        for (const Handle<QuestRewardViewPresenter>& cell : panel.GetScriptsInChildren<QuestRewardViewPresenter>()) {
            const Node& tile = cell->GetNode();
            const Handle<Node> label = tile.FindDescendant("nameText");
            if (!tile.ActiveInHierarchy() || !label || !label->ActiveInHierarchy()) {
                continue;
            }
            ++named;
            Text& name = *label->GetScript<Text>();
            SCOPED_TRACE(name.GetText());
            // A shown name that spills out of its tile is reported by the journey itself.
            EXPECT_FALSE(name.CutShort()) << "the name ends in an ellipsis";
            const Rect picture = tile.FindDescendant("rewardImage")->GetScript<RectTransform>()->WorldRect();
            const Rect words = label->GetScript<RectTransform>()->WorldRect();
            const Text::Wrapped ownSize = name.WrapTo(words.width);
            EXPECT_TRUE(!ownSize.cutShort && ownSize.size.x <= words.width + 0.5f &&
                        ownSize.size.y <= words.height + 0.5f)
                << "the name shrinks to fit its box of " << words.width << " x " << words.height;
            EXPECT_LE(words.YMax(), picture.y + 1) << "the name lies over the picture";
            const Vector2 size = tile.GetScript<RectTransform>()->Size();
            const auto [row, first] = sizeByRow.try_emplace(tile.Parent(), size);
            EXPECT_EQ(row->second, size) << "a named tile beside another of another size";
        }
    });
    EXPECT_GT(named, 20) << "the chests' tiles are named";
}

// A board of prizes that scrolls shows its first chest or league whole, every row of its named tiles in view: the
// league prizes were cut through their third row, halving the names of its tiles.
TEST(RewardTilesJourney, AScrollingBoardOfPrizesShowsItsFirstCardWhole) {
    int boards = 0;
    OnEveryRewardScreen([&](const Node& panel) {
        for (const Handle<ScrollList>& scroll : panel.GetScriptsInChildren<ScrollList>()) {
            Handle<Node> first;
            for (const Handle<Node>& card : scroll->Content().GetNode().Children()) {
                if (!first && card->ActiveInHierarchy()) {
                    first = card;
                }
            }
            if (!scroll->GetNode().ActiveInHierarchy() || !first ||
                first->GetScriptsInChildren<QuestRewardViewPresenter>().empty()) {
                continue;
            }
            ++boards;
            const Rect view = scroll->GetNode().GetScript<RectTransform>()->WorldRect();
            const Rect card = first->GetScript<RectTransform>()->WorldRect();
            EXPECT_TRUE(view.Intersection(card).height >= card.height - 0.5f)
                << "a card " << card.height << " high in a board that shows " << view.Intersection(card).height;
        }
    });
    EXPECT_GE(boards, 2) << "the league prizes and the invasion's chests";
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
