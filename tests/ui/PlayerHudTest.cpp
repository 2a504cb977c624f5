/*
 * Checks the heads-up display, its cards, notices and minimap against the records and events
 * behind them. A test changes a record, dispatches an event or publishes a message, lets the
 * player step so that systems and data bindings catch up, and then asks what can be seen, read or
 * touched. The records come from the game's own data services, so a write to them takes effect in
 * place. Unlock levels and limits are mostly taken from the configuration, which keeps the checks
 * right when those numbers are tuned.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "app/base/constants/BindingPaths.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/DepotData.h"
#include "data/records/enums/TutorialDialogType.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Variant.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Widgets.h"
#include "support/GameTest.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"
#include "ui/hud/CurrencyPanelSystem.h"
#include "ui/minimap/MiniMapHUDSystem.h"
#include "ui/panel_ids/interaction_blocker_panel.h"
#include "ui/panel_ids/island_discovery_overlay.h"
#include "ui/panel_ids/mini_map.h"
#include "ui/panel_ids/stronghold_enter_panel.h"
#include "ui/story/ProgressResetPanelSystem.h"

namespace brinehold {

namespace {

class PlayerHudTest : public GameTest {
protected:
    // Steps once before reading, so that a record changed just before can reach its binding. T is
    // the type of the bound value: text unless the caller says otherwise, float for a percentage.
    template <class T = std::string>
    T Bound(const char* path) {
        player.Step();
        return Get<DataBindingService>().GetData<T>(path)->Value();
    }

    // Sends the event of a level load by hand and gives its listeners two steps to react. Whatever
    // the listeners read from the records has to be set before this call.
    void Announce(const std::string& levelId) {
        EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, levelId);
        player.Step(2);
    }

    Ref<GameEntity> Object(const std::string& objectId) {
        return Get<EntityFactory>().CreateGridObject(objectId, true);
    }

    GUIService& gui = Get<GUIService>();
    Ref<RuntimePlayerData> record = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
};

TEST_F(PlayerHudTest, FiguresFollowAChangeOfTheirLimitAlone) {
    // Here and below the limit moves while the current figure stays, at 0 for the crew and at 100
    // for the hull. A display that listened to the current figure alone would keep its old text.
    Get<RuntimeCrewDataService>().GetRuntimeCrewData()->shipCrewSize = 7;
    EXPECT_EQ(Bound(Constants::DATABINDING_CREW_SIZE), "0/7");

    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    ASSERT_EQ(Bound(Constants::DATABINDING_SHIP_HP_CURRENT), "100/100");
    // Regeneration would lift the hull from 100 towards the raised limit while frames pass, and
    // the exact text below would no longer hold.
    Get<SceneSystem>().GetEntityWithTypeIdOnGrid("ship")->RemoveHpRegeneration();
    // The flat boost adds to the limit of 100 and makes it 200, so the unchanged 100 is now half.
    ship->HpFlatBoost = 100;
    EXPECT_EQ(Bound(Constants::DATABINDING_SHIP_HP_CURRENT), "100/200");
    EXPECT_NEAR(Bound<float>(Constants::DATABINDING_SHIP_HP_PERCENTAGE), 0.5f, 0.01f);
}

TEST_F(PlayerHudTest, TheWayBackFromCampShowsOnlyWhereThereIsSomewhereToGo) {
    const std::string island = "island_level_rev_0";
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->visitedIslands.push_back(island);
    record->previousIslandLevelId = island;
    // The origin is written before the camp is announced, because the button is judged on arrival.
    const auto exitShows = [&](const std::string& previousLevel) {
        record->previousLevelId = previousLevel;
        Announce(Constants::CAMP_LEVEL_ID);
        return player.Sees("exit_camp");
    };
    EXPECT_FALSE(exitShows("ship_level_0"));

    // With this entry the camp button shows on the island; in the camp itself it has to be gone
    // again.
    record->enabledUI.push_back("level_hud.camp_island");
    Announce(island);
    EXPECT_TRUE(player.Sees("camp_island"));
    EXPECT_TRUE(exitShows(island));
    EXPECT_FALSE(player.Sees("camp_island"));

    // The invasion turns both answers round. Before it the way back showed for a player coming
    // from the island and not from the ship; now it shows from the ship and not from the island.
    record->tribesInvadedIslands[island] = {"tribe", "fort"};
    EXPECT_FALSE(exitShows(island));
    EXPECT_TRUE(exitShows("ship_level_0"));
}

// Each button of the HUD waits for the chapter that runs its command, and stays once it shows, over a restart too.
TEST_F(PlayerHudTest, ButtonsWaitForTheCommandsThatOpenThem) {
    const std::pair<const char*, const char*> unlocks[] = {
        {"ui_enable_crew_HUD", "crew_selection"},
        {"ui_enable_inventory_HUD", "inventory_button"},
        {"ui_enable_crew_collection_HUD", "crew_collection"},
        {"ui_enable_item_shop", "item_shop"},
        {"ui_enable_pvp_hud", "open_pvp_panel"},
    };
    for (const auto& [command, button] : unlocks) {
        // Each button is checked just before its own command, so one that an earlier command
        // opened by mistake is caught at its turn.
        EXPECT_FALSE(player.Sees(button)) << button;
        player.RunCommand(command);
        EXPECT_TRUE(player.Sees(button)) << button;
    }
    EXPECT_TRUE(player.Sees("global_chat_preview")) << "the room's preview opens with the duels";
    // After this the buttons have to come back from what was saved, as the commands are not run
    // again.
    player.Restart();
    for (const auto& [command, button] : unlocks) {
        EXPECT_TRUE(player.Sees(button)) << button << " after a restart";
    }
}

TEST_F(PlayerHudTest, TheReputationShowsFromTheLevelOfTheBlackMarket) {
    const Ref<RuntimeProgressionData> progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    const int unlock = Get<DataProviderSystem>().GetGameConfig()->tribesPirateLevelUnlock;
    player.PassStarterPackOffer();
    // One level below and then the exact level: the unlock level itself must already count.
    progression->pirateLevel = unlock - 1;
    player.Step(2);
    EXPECT_FALSE(player.Sees("reputation_info"));
    progression->pirateLevel = unlock;
    player.Step(2);
    EXPECT_TRUE(player.Sees("reputation_info"));
}

// The overlay that greets a new island names it over the same place as the HUD's own label, which makes way.
TEST_F(PlayerHudTest, TheIslandsNameMakesWayForTheOverlayThatNamesIt) {
    player.PassStarterPackOffer();
    player.WaitFor("island_details");
    gui.OpenPanelView(Constants::PANEL_ID_ISLAND_DISCOVERY, true);
    player.Step(2);
    EXPECT_FALSE(player.Sees("island_details"));
    gui.ClosePanelView(Constants::PANEL_ID_ISLAND_DISCOVERY);
    player.WaitFor("island_details");
}

// What floats over the island, such as the level that a fog bank wants, matters more than the island's name.
TEST_F(PlayerHudTest, TheIslandsNameMakesWayForAHudThatFloatsUnderIt) {
    player.PassStarterPackOffer();
    player.WaitFor("island_details");
    const Rect name = player.RectOf("island_details");
    // The outer box has no size of its own; Container, 120 by 60, is the part that can cover the
    // label.
    const Handle<Node> hud = Templates::InstantiateText(R"(<box><box name="Container" size="120 60"/></box>)");
    hud->SetParent(gui.ContextHudLayer, /*worldPositionStays=*/false);
    hud->SetPosition(Vector3(name.Center().x, name.Center().y, 0));
    player.Step(2);
    EXPECT_FALSE(player.Sees("island_details"));
    // A distance of 200 from the label's edge is well over the HUD's height of 60, so the two no
    // longer overlap and the label returns.
    hud->SetPosition(Vector3(name.Center().x, name.y - 200, 0));
    player.Step(2);
    EXPECT_TRUE(player.Sees("island_details"));
    hud->Destroy();
}

// World HUDs give way under the screen HUD's widgets that stop touches; the hull bar beside the heart is one of them,
// and so is the card of a tapped object at the screen's foot, whose badges peeked out from under it and took its taps.
TEST_F(PlayerHudTest, TheHullBarAndTheObjectCardAreScreenHudThatWorldHudsGiveWayUnder) {
    // The tap brings up the object's card, information_ui, which the loop then checks together
    // with the hull bar.
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, Object("wood_0"));
    for (const char* widget : {"ship_details", "information_ui"}) {
        player.WaitFor(widget);
        const Vector2 middle = player.RectOf(widget).Center();
        // The centre of the widget has to lie in one of the rectangles that stop touches on the
        // screen HUD.
        const std::vector<Rect> taken = Widgets::TouchStoppers(*gui.HudLayer);
        EXPECT_TRUE(std::ranges::any_of(taken, [&](const Rect& rect) { return rect.Contains(middle); })) << widget;
        // A tap on it goes no further.
        const Handle<Node> hit = Widgets::HitTest(middle);
        const Handle<Node> shown = Scene::Find(widget);
        // The topmost node may be the widget or something inside it, so both count. The handle is
        // tested first, since nothing at all may have been hit.
        EXPECT_TRUE(hit && (hit == shown || hit->IsChildOf(*shown))) << widget;
    }
}

TEST_F(PlayerHudTest, TheCardStaysUntilItsObjectGoesOrNothingIsTapped) {
    using Entities = EventDispatcherService<Ref<GameEntity>>;
    const Ref<GameEntity> log = Object("wood_0");
    Entities::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, log);
    // The end of some other object must leave the card alone, and the name below shows that it is
    // still the card of the log.
    Entities::Dispatch(Constants::EVENT_ENTITY_DESTRUCTION, Object("rope_0"));
    player.WaitFor("information_ui");
    EXPECT_EQ(player.TextOf("information_ui/nameText"), Localization::Translate("GridObjects/wood_0"));

    EventDispatcherService<Variant>::Dispatch(Constants::EVENT_ENTITY_TAP_NOTHING, {});
    EXPECT_FALSE(player.Sees("information_ui"));
    // The card is asked for and its object goes with no step in between, so a card that is still
    // waiting to open has to be dropped as well.
    Entities::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, log);
    Entities::Dispatch(Constants::EVENT_ENTITY_DESTRUCTION, log);
    EXPECT_FALSE(player.Sees("information_ui"));
}

TEST_F(PlayerHudTest, TheCardGivesWayToALessonsWordsWhichShareItsPlace) {
    using Entities = EventDispatcherService<Ref<GameEntity>>;
    auto& binding = Get<DataBindingService>();
    const Ref<GameEntity> log = Object("wood_0");
    Entities::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, log);
    player.WaitFor("information_ui");

    // The words now arrive while the card is open. The tap further down covers the other order, a
    // card asked for while the words stand.
    binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, TutorialDialogType::InformationDialog);
    player.Step(2);
    EXPECT_FALSE(player.Sees("information_ui")) << "a card shown before the words";
    Entities::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, log);
    player.Step(1);
    EXPECT_FALSE(player.Sees("information_ui")) << "a card asked for while they are said";

    binding.AddData(Constants::DATABINDING_TUTORIAL_DIALOG_PATH, TutorialDialogType::None);
    // The log is tapped once more, so the check does not depend on the earlier card coming back by
    // itself.
    Entities::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, log);
    player.WaitFor("information_ui");
}

TEST_F(PlayerHudTest, TheMapButtonLeadsToTheMap) {
    player.Tap("open_world_map");
    // The state need not change in the same frame as the tap, so this waits for it.
    player.WaitUntil("the map", [&] { return gui.CurrentStateId() == Constants::GUI_STATE_ID_WORLD_PANEL; });
}

TEST_F(PlayerHudTest, TokensAndPlansShowFromTheLevelsThatOpenDuelsAndDepots) {
    const Ref<GameConfig> config = Get<DataProviderSystem>().GetGameConfig();
    const int depots = Get<DataProviderSystem>().GetDepotData(0)->PirateLevelUnlock;
    ASSERT_LT(depots, config->pvpPirateLevelUnlock) << "the cases below expect depots to open first";
    const Ref<RuntimeCurrencyData> purse = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    struct Case {
        int level;
        bool tokens;
        bool plans;
    };
    // The levels rise through both unlocks and then drop to 1, so the counters have to hide again
    // and not just appear.
    for (const Case& at : {Case{0, false, false}, Case{depots, false, true},
                           Case{config->pvpPirateLevelUnlock, true, true}, Case{1, false, false}}) {
        Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = at.level;
        // The remainder ties the amount to the level and keeps it below the maximum: if that were
        // 5, level 12 would give 2 tokens.
        purse->battleTokensCurrency = at.level % config->pvpMaxBattleTokens;
        player.Step(2);
        EXPECT_EQ(player.Sees("battle_tokens/amount"), at.tokens) << "at level " << at.level;
        EXPECT_EQ(player.Sees("plans/amount"), at.plans) << "at level " << at.level;
        // Unseen, the counter keeps its place and goes on counting, for what flies to it or reads it.
        EXPECT_TRUE(Scene::Find("battle_tokens")->ActiveInHierarchy());
        EXPECT_EQ(Bound(Constants::DATABINDING_BATTLE_TOKENS),
                  fmt::format("{}/{}", purse->battleTokensCurrency, config->pvpMaxBattleTokens));
    }
}

TEST_F(PlayerHudTest, TheTokenTimerRunsOnlyWhileTokensAreMissing) {
    const Ref<RuntimeCurrencyData> purse = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    const int most = Get<DataProviderSystem>().GetGameConfig()->pvpMaxBattleTokens;
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel =
        Get<DataProviderSystem>().GetGameConfig()->pvpPirateLevelUnlock;
    player.Step();
    // With one token missing, 150 seconds show as 02m, the whole minutes without the 30 seconds
    // left over. The full purse has the same 150 seconds but an empty text, so the number of
    // tokens decides, not the time.
    for (const auto& [tokens, timer] : {std::pair(most - 1, "02m"), std::pair(most, "")}) {
        purse->battleTokensCurrency = tokens;
        purse->battleTokensRechargeTimeLeft = 150;
        Get<CurrencyPanelSystem>().UpdateCurrencyHUD(false);
        EXPECT_EQ(player.TextOf("battle_tokens/amount"), fmt::format("{}/{}", tokens, most));
        // Read directly and not through Bound, whose step would let the game run on between the
        // update and the check.
        EXPECT_EQ(Get<DataBindingService>().GetData<std::string>(Constants::DATABINDING_BATTLE_TOKENS_TIMER)->Value(),
                  timer);
        player.Step();
        // The timer's plate goes with it, rather than standing empty under the counter.
        EXPECT_EQ(player.Sees("battle_tokens/rechargePlate"), *timer != '\0') << tokens;
        // A tapped object's card keeps clear of what stops touches on the HUD: the plate is part of the bar, and the
        // card of a chest high on the screen lay under it.
        if (*timer != '\0') {
            const Rect plate = player.RectOf("battle_tokens/rechargePlate");
            const std::vector<Rect> bars = Widgets::TouchStoppers(*Get<GUIService>().HudLayer);
            // An intersection equal to the plate means that one rectangle covers it entirely; a
            // mere overlap would give a smaller one.
            EXPECT_TRUE(std::ranges::any_of(bars, [&](Rect bar) { return bar.Intersection(plate) == plate; }));
        }
    }
}

TEST_F(PlayerHudTest, AResetIsCompensatedWhenItsNoticeOpens) {
    EXPECT_FALSE(player.Sees("progress_reset_panel"));
    // The flag has to be in the store before Initialize runs, because that call is what leads to
    // the notice.
    Get<DatabaseService>().Set(Constants::DB_KEY_RESET_PROGRESS, true, false, false);
    Get<ProgressResetPanelSystem>().Initialize();
    player.WaitFor("progress_reset_panel");
    player.Tap("confirm");
    EXPECT_EQ(player.TextOf("sc_container"), "10 100");
    EXPECT_EQ(player.TextOf("hc_container"), "325");
    // The flag must be down once the notice has been dealt with, or the next start would find it
    // and compensate again.
    EXPECT_FALSE(Get<DatabaseService>().Get<bool>(Constants::DB_KEY_RESET_PROGRESS, true));
}

// Keeps the ids of the enter events in the order they arrive, repeats included, so a stronghold
// entered twice shows up in the list.
class StrongholdWatcher : public LifetimeOwner {
public:
    void OnEnter(const StrongholdEnterEvent& message) { entered.push_back(message.StrongHoldUniqueId); }

    std::vector<std::uint64_t> entered;
};

TEST_F(PlayerHudTest, EachDiscoveryLeadsToItsOwnStrongholdOnce) {
    IMessageBrokerService& broker = Get<IGameServices>().MessageBrokerService();
    StrongholdWatcher watcher;
    broker.Subscribe(&watcher, &StrongholdWatcher::OnEnter);
    for (const std::uint64_t id : {1, 2}) {
        // The two records are blank and alike, so the id alone tells the discoveries apart.
        broker.Publish(StrongholdUnlockedEvent{.StrongHoldData = MakeRef<StrongholdData>(), .StrongHoldUniqueId = id});
        // Time has to stand still as soon as the message is out, before the entry screen has
        // opened.
        EXPECT_TRUE(GameTimeSystem::TimeStopped());
        player.WaitUntil("the entry screen", [&] { return gui.IsPanelOpen(Constants::PANEL_ID_STRONGHOLD_ENTER); });
        EXPECT_FALSE(gui.IsPanelOpen(Constants::PANEL_ID_INTERACTION_BLOCKER));
        // Left open, this screen would satisfy the next round's wait at once, without the second
        // discovery having led anywhere.
        gui.ClosePanelView(Constants::PANEL_ID_STRONGHOLD_ENTER);
    }
    // One id for each discovery, in order: handling that lingered from the first round would add a
    // repeated id.
    EXPECT_EQ(watcher.entered, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(PlayerHudTest, TheMinimapShowsWhatIsStrictlyWithinItsRadius) {
    // Makes a plain log and gives it another type id, which is enough for the minimap to choose
    // the icon. This puts a boss or a ship on the map without building a real one.
    const auto place = [&](const std::string& typeId, Vector3 position) {
        const Ref<GameEntity> entity = Object("wood_0");
        entity->SetTypeId(typeId);
        entity->SetIsMinimapNavigator(true);
        entity->SetPosition(position);
        return entity;
    };
    MiniMapHUDSystem& minimap = Get<MiniMapHUDSystem>();
    // The minimap is refreshed by hand before each look, so the icon reflects the positions just
    // set.
    const auto sees = [&](const char* icon) {
        minimap.Execute();
        player.Step();
        return player.Sees(icon);
    };
    minimap.Initialize();
    gui.OpenPanelView(Constants::PANEL_ID_MINI_MAP);
    const Ref<GameConfig> config = Get<DataProviderSystem>().GetGameConfig();
    // The player stands at x 10, so the boss is exactly one coverage radius away. The edge itself
    // does not count as within, and no icon is expected.
    const Ref<GameEntity> boss = place("zone_boss", {10 + config->miniMapCoverageRadius, 0, 0});
    place("ship_3d", {10, 0, 0})->SetIsPlayer(true);
    EXPECT_FALSE(sees("minimap_boss"));

    // Seen from the player at (10, 0, 0) the boss is now 10 along x and -4 along z, a distance of
    // about 10.8. World x becomes the map's x and world z its y, each times miniMapScaleValue.
    boss->SetPosition({20, 0, -4});
    ASSERT_TRUE(sees("minimap_boss"));
    // Measured from the player's icon, so the place of the map on the screen does not matter.
    const Vector2 offset = player.RectOf("minimap_boss").Center() - player.RectOf("minimap_player").Center();
    EXPECT_NEAR(offset.x, 10 * config->miniMapScaleValue, 1);
    EXPECT_NEAR(offset.y, -4 * config->miniMapScaleValue, 1);

    gui.ClosePanelView(Constants::PANEL_ID_MINI_MAP);
    gui.OpenPanelView(Constants::PANEL_ID_MINI_MAP);
    // A reopened map starts empty. This check looks without a refresh, while the next one goes
    // through sees and finds the icon put back.
    EXPECT_FALSE(player.Sees("minimap_boss"));
    EXPECT_TRUE(sees("minimap_boss"));
    // The icon has to go with its entity, as no refresh follows before the check.
    boss->Destroy();
    EXPECT_FALSE(player.Sees("minimap_boss"));
}

}  // namespace

}  // namespace brinehold
