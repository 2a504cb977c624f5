#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/client/GA.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameServices.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/OrderData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/cameras/CameraService.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "island/orders/OrderListSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/orders/OrderListComponentHUD.h"
#include "island_hud/orders/OrderListExpandHUD.h"
#include "island_hud/orders/OrderListParts.h"
#include "island_hud/orders/OrderRequirementHudPresenter.h"
#include "island_hud/orders/OrderSupply.h"
#include "island_hud/speed_up/SpeedUpTypeDetails.h"
#include "island_hud/speed_up/SpeedUpTypeDetailsFactory.h"
#include "island_hud/speed_up/SpeedUpTypeHelper.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "support/AnalyticsSinkReader.h"
#include "support/IslandTest.h"
#include "support/Wording.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class OrderHudTest : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    /// A dock with a list of the test's own.
    Ref<GameEntity> PutOrder(OrderListData data) {
        const Ref<GameEntity> dock = Put("dock_0", 3, 3);
        OrderListComponent& list = dock->orderList();
        list.orderList.clear();
        for (const auto& lines : {data.objectOrderList, data.typeOrderList}) {
            for (const auto& [id, target] : lines) {
                list.orderList.push_back(MakeRef<OrderListComponent::Order>(id, 0, target));
            }
        }
        list.hasPurchased = data.scCost == 0;
        list.completionTime = data.completionTime;
        list.data = MakeRef<OrderListData>(std::move(data));
        return dock;
    }

    template <class Part>
    std::size_t CountParts(const Ref<GameEntity>& entity) {
        return Get<HUD_Service>().GetHUD(entity)->GetNode().GetScriptsInChildren<Part>().size();
    }

    Ref<RuntimeCurrencyData> Purse() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }

    /// The dinghy built from the raft on a cleared grid, with the level that her XP makes put away: its celebration
    /// puts away any card, so it is over before her card is looked at.
    Ref<GameEntity> TheDinghyOnAClearGrid() {
        Execute("build_ship_1", Find("ship_0"));
        player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
        ClearGrid();
        const Ref<GameEntity> dinghy = Find("ship_1");
        player.WaitFor("pirate_levelUp_dialog/closeButton");
        player.Tap("pirate_levelUp_dialog/closeButton");
        player.WaitUntilGone("pirate_levelUp_dialog");
        return dinghy;
    }
};

TEST_F(OrderHudTest, AnOrderIsFilledPaidHurriedAndCollected) {
    const auto dock = PutOrder({.typeOrderList = {{"wood", 3}},
                                .completionTime = 600,
                                .requiresCompleteConfirmation = true,
                                .scCost = 30,
                                .hcSpeedupCostMultiplier = 1,
                                .hintMapping = {{"wood", "hint_wood"}},
                                .resetWhenCompleted = true});
    Purse()->softCurrency = 30;
    Purse()->hardCurrency = 500;
    Tap(dock);
    player.Tap("cannotCollect");
    player.WaitFor("hint_wood");

    for (const char* log : {"wood_0", "wood_1", "wood_3"}) {
        Spawn(log);
    }
    player.Tap("collect");
    EXPECT_EQ(CountOf("wood_1"), 0);
    EXPECT_EQ(player.TextOf("orderProgressText"), "2/3");
    // The log may lie out of sight, so the words say where it came from.
    EXPECT_TRUE(player.Sees(Target::Text("Taken from the island")));
    player.Tap("collect");
    EXPECT_EQ(CountOf("wood_3"), 1);

    player.Tap("payButton");
    EXPECT_EQ(Purse()->softCurrency, 0);
    player.WaitFor("speedUpButton");
    player.Tap("speedUpButton");
    EXPECT_LT(Purse()->hardCurrency, 500);
    player.Tap("complete");
    EXPECT_EQ(dock->orderList().currentState, OrderListState::Order);
    EXPECT_EQ(HudOf(dock), "timed_order_list_hud");
}

// With under a second left the clock read "00s" beside "Finish now 1 gem": a wait that is over sells no finish.
TEST_F(OrderHudTest, AWaitInItsLastSecondOffersNoPaidFinish) {
    const auto dock = PutOrder({.typeOrderList = {{"wood", 1}}, .completionTime = 600, .hcSpeedupCostMultiplier = 1});
    Spawn("wood_0");
    Tap(dock);
    player.Tap("collect");
    player.WaitFor("speedUpButton");
    ASSERT_EQ(dock->orderList().currentState, OrderListState::UnderCompletion);
    dock->orderList().completionTime = 0.9F;
    player.Step();
    EXPECT_EQ(player.TextOf("remainingTimeText"), "00s");
    EXPECT_FALSE(player.Sees("speedUpButton"));
}

// The magnifier beside a gun's missing powder did nothing that could be seen: it says where each powder is won.
TEST_F(OrderHudTest, AGunsMagnifierSaysWhereItsPowderIsWon) {
    for (const auto& [specialty, where] : {std::pair("pierce", "Harpoon Raid"), std::pair("blast", "Powder Ambush"),
                                           std::pair("impact", "Iron Blockade")}) {
        SCOPED_TRACE(specialty);
        const std::string powder = std::string("gunpowder_") + specialty;
        const Ref<OrderListData> upgrade =
            Get<DataProviderSystem>().GetOrderListData(std::string("upgrade_") + specialty + "_equipment");
        ASSERT_TRUE(upgrade);
        const auto dock = PutOrder({.typeOrderList = {{powder, 2}}, .hintMapping = upgrade->hintMapping});
        Tap(dock);
        player.Tap("cannotCollect");
        player.WaitFor("hint_" + powder);
        EXPECT_THAT(player.TextOf("hint_" + powder), testing::HasSubstr(where));
        ClearGrid();
        player.Wait(1);
    }
}

TEST_F(OrderHudTest, GemsFillAnOrderAndItsButtonsReturnWithIt) {
    const auto dock = PutOrder(
        {.typeOrderList = {{"wood", 4}}, .completionTime = 60, .scCost = 40, .hcCost = 10, .canForceFill = true});
    Purse()->hardCurrency = 12;
    Tap(dock);
    player.Tap("order_cost_hc_comp_hud/payButton");
    player.Tap("confirmationButton");
    EXPECT_EQ(Purse()->hardCurrency, 0);
    // The answer is counted as one about spending gems.
    player.WaitUntil("the upload", [] { return !analytics::GA::HasPendingEvents(); });
    std::vector<std::string> screens;
    for (const JsonValue& event : AnalyticsSinkReader(player.Backend()).Payloads("ui")) {
        if (event["type"].ToString() == "confirm_button") {
            screens.push_back(event["screen"].ToString());
        }
    }
    EXPECT_EQ(screens, std::vector<std::string>{"hc_spend_confirmation_panel"});
    EXPECT_EQ(dock->orderList().currentState, OrderListState::UnderCompletion);

    Get<OrderListSystem>().SetOrderListState(dock, OrderListState::Order);
    EXPECT_EQ(CountParts<OrderCostComponentHUD>(dock), 2);
}

TEST_F(OrderHudTest, ALockedListRefreshesItsRowsAndFindsStockedObjectsByType) {
    const std::string wheel = "T1_resource_0_lvl_0";
    const auto dock = PutOrder({.objectOrderList = {{wheel, 5}},
                                .typeOrderList = {{"wood", 4}},
                                .minShipLevel = 9,
                                .ignoreOrderShipLevel = {wheel}});
    Tap(dock);
    player.WaitFor("cannotCollect");
    Get<InventoryService>().AddItem("T1_resource_0", 2);
    player.Tap("collect");
    EXPECT_EQ(player.TextOf("orderProgressText"), "2/5");
    EXPECT_TRUE(player.Sees(Target::Text("Taken from the hold")));
    EXPECT_EQ(CountParts<OrderListComponentHUD>(dock), 1);
    EXPECT_EQ(CountParts<OrderListShipUnlockComponentHUD>(dock), 1);
}

TEST_F(OrderHudTest, ACollectTakesTheLogThatBestPaysWhatTheOrderStillLacks) {
    struct Case {
        std::vector<int> levels;
        std::size_t taken;
    };
    // Eight logs are what one log of level 3 pays: the nearest below wins, else the lowest above.
    for (const Case& each : std::vector<Case>{
             {{2, 5}, 0}, {{4, 1}, 1}, {{6, 4}, 1}, {{3, 3}, 0}, {{1, 2}, 1}, {{5, 6}, 0}, {{6, 3, 2}, 1}}) {
        SCOPED_TRACE(each.taken);
        ClearGrid();
        const auto dock = PutOrder({.typeOrderList = {{"wood", 8}}});
        std::vector<Ref<GameEntity>> logs;
        int column = 1;
        for (const int level : each.levels) {
            logs.push_back(Put("wood_" + std::to_string(level), 1, column++));
        }
        EXPECT_EQ(OrderSupply::SelectGridEntityForOrder(logs, "wood", *dock), logs.at(each.taken));
    }
}

TEST_F(OrderHudTest, ARequirementRowExplainsWhereItsPieceComesFromUntilTheTutorialStillsIt) {
    const Handle<Node> parent = &Get<GUIService>().GetPanelView<GUIPanelView>("level_hud")->GetNode();
    const Handle<Node> row = GameUtils::CreateComponent(Get<DataProviderSystem>(), "order_requirement_hud", parent);
    row->GetScript<OrderRequirementHudPresenter>()->Setup(Find("ship_0"),
                                                          {.ItemGameId = " wood ", .RequiredAmount = 3});
    const Handle<Node> hint = row->FindDescendant("hint");
    const auto fill = row->FindDescendant("fillButton")->GetScript<Button>();

    // No log lies on the island, so the row tells where logs come from.
    fill->onClick.Raise();
    ASSERT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(row->FindDescendant("hintText")->GetScript<Text>()->GetText(), Localization::Translate("Hint/wood"));
    hint->GetScript<Button>()->onClick.Raise();
    EXPECT_FALSE(hint->ActiveSelf());

    Get<IGameServices>().MessageBrokerService().Publish(ToggleOrderHudFillButtonsTutorialEvent{.IsEnabled = false});
    EXPECT_FALSE(fill->Interactable());
    row->SetActive(false);
}

TEST_F(OrderHudTest, TheBadgeLightsUpWhenSomethingWantedAppears) {
    PutOrder({.typeOrderList = {{"wood", 4}}});
    player.WaitFor("IdleObjectContainer");
    Spawn("wood_0");
    player.WaitUntilGone("IdleObjectContainer");
}

// The magnifier over an order that nothing on the island can fill yet opens the object's card, with what it wants, as a
// tap on the object does: a pedlar's took the tap and did nothing.
TEST_F(OrderHudTest, TheMagnifierOverAnOrderOpensItsCard) {
    const Ref<GameEntity> pedlar = Put("dynamic_trader_1", 3, 3);
    LookAt(pedlar);
    player.WaitFor("IdleObjectContainer");
    ASSERT_EQ(HudOf(pedlar), "timed_order_list_hud");
    player.WaitUntil("the pedlar at rest", [&] { return !pedlar->isTweening; });
    player.Tap("IdleObjectContainer");
    player.WaitUntil("his card", [&] { return HudOf(pedlar) == "order_list_expand_hud"; });
    EXPECT_TRUE(player.Sees(Target::Text("0/12")));
}

TEST_F(OrderHudTest, TheCardHangsOverItsObjectButNeverOverTheCounters) {
    const auto dock = PutOrder({.typeOrderList = {{"wood", 4}, {"rope", 2}}, .scCost = 30});
    Tap(dock);
    player.WaitFor("cannotCollect");
    player.WaitUntil("the camera to be free", [&] { return !Get<CameraService>().isTweening; });
    const Handle<HUD_Object> card = Get<HUD_Service>().GetHUD(dock);
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    const Rect counters = Get<GUIService>()
                              .GetPanelView("currency_hud")
                              ->GetNode()
                              .Find("counters")
                              ->GetScript<RectTransform>()
                              ->WorldRect();
    const auto cardTop = [&] { return card->Container->GetScript<RectTransform>()->WorldRect().YMax(); };

    // In the middle of the screen the card stands on its object.
    ASSERT_LT(cardTop(), counters.y);
    EXPECT_NEAR(card->GetNode().Position().y, camera->WorldToScreenPoint(dock->HUDPivot()).y, 1);

    // Near the top it would reach up past the counters, so it comes down below them.
    const auto ground = [&](Vector2 pixel) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        return ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value());
    };
    const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    const Vector3 upScreen = ground(middle + Vector2{0, Screen::Height() * 0.4f}) - ground(middle);
    Get<CameraService>().SetPosition((dock->position() - upScreen).WithY(0));
    player.Step();
    player.Step();
    ASSERT_GT(camera->WorldToScreenPoint(dock->HUDPivot()).y, counters.y - 200);
    EXPECT_LE(cardTop(), counters.y);
    EXPECT_GT(cardTop(), counters.y - 40);
}

TEST_F(OrderHudTest, TheRaftIsUpgradedFromItsCard) {
    Spawn("wood_2");
    Tap(Find("ship_0"));
    player.WaitFor("collect");
    player.Tap("collect");
    player.WaitUntil("the dinghy is built", [&] { return static_cast<bool>(Find("ship_1")); });
}

TEST_F(OrderHudTest, TheShipsReadyBadgeFinishesTheUpgradeOverWhatLiesOnTheDeck) {
    Execute("build_ship_1", Find("ship_0"));
    player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
    Progress()->pirateLevel = 2;
    const Ref<GameEntity> dinghy = Find("ship_1");
    OrderListComponent& list = dinghy->orderList();
    list.ForceFillAllOders();
    list.hasPurchased = true;
    Get<OrderListSystem>().TryCompleteOrder(dinghy);
    ASSERT_EQ(list.currentState, OrderListState::UnderCompletion);
    list.completionTime = 0.5f;
    player.WaitUntil("the sloop to be ready", [&] { return list.currentState == OrderListState::CompleteReady; });
    const std::string badge = "timed_order_list_hud/CompletedObjectContainer";
    player.WaitFor(badge);

    // Something lies on the deck under the check, as it nearly always does.
    const Vector2 middle = player.RectOf(badge).Center();
    const Ref<GameEntity> under =
        Grid().GetCell(GameUtils::GetPlaneTouchPos(middle, Get<CameraService>().activeCamera()));
    ASSERT_TRUE(under);
    ASSERT_FALSE(under->cell().occupant);
    const Ref<GameEntity> log = Put("wood_0", under->cell().row, under->cell().column);
    ASSERT_TRUE(log);
    player.Wait(0.5);
    ASSERT_TRUE(player.Sees(badge));

    // The first time, the tutorial's hand shows the check.
    player.WaitFor("finger_pointer");
    const Rect finger = player.RectOf("finger_pointer");
    const Rect check = player.RectOf(badge);
    EXPECT_LT(std::abs(finger.Center().x - check.Center().x), check.width + finger.width) << player.Tree();
    EXPECT_LT(std::abs(finger.Center().y - check.Center().y), check.height + finger.height);

    player.Tap(player.RectOf(badge).Center());
    player.WaitFor("continueButton");
    player.Tap("continueButton");
    player.WaitUntil("the sloop", [&] { return static_cast<bool>(Find("ship_2")); });
    EXPECT_NE(HudOf(log), "order_list_expand_hud");
    player.WaitUntilGone("finger_pointer");
}

// A player who tapped the check the moment it came, before Marlow's words had faded in, launched the sloop and left
// "Tap the check over the dinghy" waiting for the tap that had already come: the words, gone under the launch's
// screen, still counted as spoken through the whole of the next chapter, and no chapter's words could follow them.
TEST_F(OrderHudTest, TheWordsOverTheReadyCheckGoWithTheLaunchHoweverSoonItIsTapped) {
    Execute("build_ship_1", Find("ship_0"));
    player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
    Progress()->pirateLevel = 2;
    OrderListComponent& list = Find("ship_1")->orderList();
    list.ForceFillAllOders();
    list.hasPurchased = true;
    Get<OrderListSystem>().TryCompleteOrder(Find("ship_1"));
    list.completionTime = 0.5f;
    const std::string badge = "timed_order_list_hud/CompletedObjectContainer";
    player.WaitFor(badge);
    player.Tap(player.RectOf(badge).Center());
    player.WaitFor("continueButton");
    player.Tap("continueButton");
    player.WaitUntil("the sloop", [&] { return static_cast<bool>(Find("ship_2")); });
    player.Wait(2);
    // The words are put away with the lesson, not only hidden under the launch's screen while it shows.
    EXPECT_FALSE(Get<TutorialService>().IsSpeaking());
    EXPECT_FALSE(Get<TutorialService>().IsTutorialActive());
    EXPECT_FALSE(player.Sees(Target::Text("Wren's done! Tap the check over the dinghy to launch your sloop.")));
    EXPECT_FALSE(player.Sees("finger_pointer"));
}

TEST_F(OrderHudTest, AShipThatRefusesWhatIsDroppedOnHerSaysWhyAndShowsWhatSheWants) {
    const Ref<GameEntity> dinghy = TheDinghyOnAClearGrid();
    Progress()->pirateLevel = 1;
    Drag(Put("wood_0", 3, 3), dinghy);
    EXPECT_TRUE(player.Sees(Target::Text("She takes goods from captain level 2")));
    EXPECT_TRUE(KeepsNoWordAlone(player, "She takes goods from captain level 2"));

    player.WaitUntil("her card", [&] { return HudOf(dinghy) == "order_list_expand_hud"; });
    Tap(Cell(1, 1));
    player.WaitUntil("her card put away", [&] { return HudOf(dinghy) != "order_list_expand_hud"; });

    Progress()->pirateLevel = 2;
    ClearGrid();
    const Ref<GameEntity> chest = Put("unlocked_tutorial_chest_0", 3, 2);
    ASSERT_EQ(chest->objectId(), "unlocked_tutorial_chest_0");
    Drag(chest, dinghy);
    EXPECT_TRUE(player.Sees(Target::Text("She has no use for that: see what she wants")));
    EXPECT_TRUE(KeepsNoWordAlone(player, "She has no use for that: see what she wants"));
    player.WaitUntil("her card", [&] { return HudOf(dinghy) == "order_list_expand_hud"; });
    player.WaitFor(Target::Text("0/12"));
    player.WaitFor(Target::Text("0/6"));
}

// A fifth log for a dinghy that had all her wood was put back where it lay without a word, whether let go on her or on
// her arrow: she says that she has enough of it, and her card shows what she still wants.
TEST_F(OrderHudTest, AShipWithAllOfAGoodSaysSoWhenMoreIsDroppedOnHer) {
    const Ref<GameEntity> dinghy = TheDinghyOnAClearGrid();
    Progress()->pirateLevel = 2;
    const Ref<OrderListComponent::Order> wood = dinghy->orderList().GetOrder("wood");
    ASSERT_TRUE(wood);
    dinghy->orderList().AddOrder("wood", wood->target);
    GameUtils::UpdateGridObjectOrderListVisualDetails(dinghy);
    const std::string enough = "She has all of that she wants: see what she still needs";
    for (const bool onArrow : {false, true}) {
        SCOPED_TRACE(onArrow ? "on her arrow" : "on her");
        const Ref<GameEntity> log = Put("wood_0", 3, 3);
        player.Wait(1);
        if (onArrow) {
            LetGoOn(log, player.RectOf("timed_order_list_hud/OrderObjectContainer").Center());
        } else {
            Drag(log, dinghy);
        }
        EXPECT_TRUE(player.Sees(Target::Text(enough)));
        EXPECT_TRUE(KeepsNoWordAlone(player, enough));
        player.WaitUntil("her card", [&] { return HudOf(dinghy) == "order_list_expand_hud"; });
        EXPECT_TRUE(log->isEnabled() && Occupants::IsPlaced(*log));
        ClearGrid();
        Tap(Cell(1, 1));
        player.WaitUntil("her card put away", [&] { return HudOf(dinghy) != "order_list_expand_hud"; });
        player.Wait(2);
    }
}

// A log let go on the ship's arrow came down on the deck cell that the arrow hides, and fed her nothing.
TEST_F(OrderHudTest, ALogLetGoOnTheShipsArrowFeedsHer) {
    GoTo("zone_level_0_rev");
    player.WaitFor("zone_hud/anchorButton");
    player.Tap("zone_hud/anchorButton");
    player.WaitUntil("the deck", [&] { return PlayerData()->currentLevelId == PlayerData()->currentShipLevelId; });
    const Ref<GameEntity> raft = Find("ship_0");
    ASSERT_TRUE(raft);
    const auto deck = Grid().GetAllCellsWithTypeId("ship");
    const auto free = std::ranges::find_if(deck, [](const Ref<GameEntity>& cell) { return !cell->cell().occupant; });
    ASSERT_NE(free, deck.end());
    const Ref<GameEntity> log = Put("wood_0", (*free)->cell().row, (*free)->cell().column);
    player.WaitFor("timed_order_list_hud/OrderObjectContainer");
    player.Wait(2);
    const float before = raft->orderList().GetFillPercentage();

    // While a good is carried her arrow gives way to the badge that takes it, in the same place.
    const Vector2 arrow = player.RectOf("timed_order_list_hud/OrderObjectContainer").Center();
    LetGoOn(log, arrow);
    player.WaitUntil("the log is used up", [&] { return !log->isEnabled() || !Occupants::IsPlaced(*log); });
    EXPECT_GT(raft->orderList().GetFillPercentage(), before);
}

// While the dinghy's own order waited for a higher captain, the gun on her deck showed an arrow of its own; a plank let
// go on it came down on the deck cell nearest the finger, and nothing was said. A gun levels up on gunpowder from the
// hold: a good let go on its arrow is refused with a word, goes back where it lay, and the gun's card shows what it
// wants. A tap on the arrow opens that card too.
TEST_F(OrderHudTest, AGoodLetGoOnAGunsArrowIsRefusedWithAWordAndGoesBack) {
    const Ref<GameEntity> dinghy = TheDinghyOnAClearGrid();
    Progress()->pirateLevel = 1;
    const Ref<GameEntity> ring = Grid().GetAllCellsWithTypeId("extension").at(0);
    const Ref<GameEntity> gun = Put("weapon_1_rarity_0", ring->cell().row, ring->cell().column);
    const Ref<GameEntity> plank = Put("wood_2", 3, 3);
    const Ref<GameEntity> home = plank->grid().pivot;
    LookAt(dinghy);
    player.WaitFor("equipment_idle_hud/fillingState");
    player.Wait(1);
    const Vector2 arrow = player.RectOf("equipment_idle_hud/fillingState").Center();
    LetGoOn(plank, arrow);
    const std::string why = "This takes only goods from the hold: see what it wants";
    EXPECT_TRUE(player.Sees(Target::Text(why)));
    EXPECT_TRUE(KeepsNoWordAlone(player, why));
    player.WaitUntil("the gun's card", [&] { return HudOf(gun) == "equipment_hud"; });
    player.Wait(1);
    EXPECT_EQ(plank->grid().pivot, home) << "the plank did not go back where it lay";

    Tap(Cell(1, 1));
    player.WaitUntil("the card put away", [&] { return HudOf(gun) != "equipment_hud"; });
    player.Wait(1);
    player.Tap("equipment_idle_hud/fillingState");
    player.WaitUntil("the gun's card at a tap on its arrow", [&] { return HudOf(gun) == "equipment_hud"; });
}

// Nothing said how much wood and rope the sloop takes: the task that asks for her names the dinghy's order.
TEST_F(OrderHudTest, TheSloopsTaskNamesWhatTheDinghysOrderWants) {
    const Ref<OrderListData> order = Tables().GetOrderListData("order_ship_1");
    ASSERT_TRUE(order);
    const std::string words = Localization::Translate("Tasks/build_sloop_tip");
    int goods = 0;
    for (const auto& list : {order->objectOrderList, order->typeOrderList}) {
        for (const auto& [good, amount] : list) {
            ++goods;
            EXPECT_NE(words.find(std::to_string(amount) + " " + good), std::string::npos) << good << ": " << words;
        }
    }
    EXPECT_EQ(goods, 2);
}

// Moored from the sea, the raft's deck held nothing for her and nothing said so, and her beckoning arrow let a tap fall
// on the deck beneath. She says that nothing aboard is for her, and her arrow opens her card with what she wants.
TEST_F(OrderHudTest, MooredFromTheSeaAnEmptyDeckSaysSoAndHerArrowOpensHerCard) {
    const auto said = std::make_shared<bool>(false);
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, this, [said] {
        *said = *said || std::ranges::any_of(Widgets::Visible(), [](const VisibleWidget& widget) {
            return widget.text == "Nothing aboard is for her yet";
        });
    });
    const auto moor = [&] {
        GoTo("zone_level_0_rev");
        player.WaitFor("zone_hud/anchorButton");
        *said = false;
        player.Tap("zone_hud/anchorButton");
        player.WaitUntil("the deck", [&] { return PlayerData()->currentLevelId == PlayerData()->currentShipLevelId; });
    };
    moor();
    player.WaitUntil("her words", [&] { return *said; });
    EXPECT_TRUE(player.Sees(Target::Text("Tap her arrow to see what she wants")));
    player.Wait(2);
    const Ref<GameEntity> raft = Find("ship_0");
    ASSERT_TRUE(raft);
    player.Tap("timed_order_list_hud/OrderObjectContainer");
    player.WaitUntil("her card", [&] { return HudOf(raft) == "order_list_expand_hud"; });
    EXPECT_TRUE(player.Sees(Target::Text("0/4")));

    // A log on her deck is for her: she says nothing.
    const auto deck = Grid().GetAllCellsWithTypeId("ship");
    const auto free = std::ranges::find_if(deck, [](const Ref<GameEntity>& cell) { return !cell->cell().occupant; });
    ASSERT_NE(free, deck.end());
    Put("wood_0", (*free)->cell().row, (*free)->cell().column);
    moor();
    player.Wait(3);
    EXPECT_FALSE(*said);
}

// Her card, "Opens at pirate level 2", stayed up under the rays of the level that opened her.
TEST_F(OrderHudTest, ALevelUpPutsAwayTheCardThatItOutdates) {
    Execute("build_ship_1", Find("ship_0"));
    player.WaitUntil("the dinghy", [&] { return static_cast<bool>(Find("ship_1")); });
    ClearGrid();
    const Ref<GameEntity> dinghy = Find("ship_1");
    Progress()->pirateLevel = 1;
    Drag(Put("wood_0", 3, 3), dinghy);
    player.WaitUntil("her card", [&] { return HudOf(dinghy) == "order_list_expand_hud"; });
    Get<CommandSystem>().Execute({}, CommandRecords::AddXp(Tables().GetPirateLevelData(1)->levelUpXp, "test"),
                                 Vector3::Zero, nullptr, nullptr);
    player.WaitFor("pirate_levelUp_dialog");
    EXPECT_NE(HudOf(dinghy), "order_list_expand_hud");
}

TEST_F(OrderHudTest, SpeedUpsChargeOnlyForWhatTheyDo) {
    struct Case {
        const char* what;
        SpeedUpType type;
        bool running;
        float before;
        int gems;
        float after;
        int paid;
    };
    Config()->timeGemConvertion = 2;
    Config()->timerSpeedUpGobalHC = 5;
    const auto log = Put("wood_0", 2, 2);
    log->AddTimedCommand({});
    for (const Case& each : std::vector<Case>{
             {"whole minutes", SpeedUpType::ForceComplete, true, 659, 20, -1, 20},
             {"at least one gem", static_cast<SpeedUpType>(7), true, 59, 20, -1, 1},
             {"halved", SpeedUpType::HalveTime, true, 62, 20, 31, 5},
             {"halved away", SpeedUpType::HalveTime, true, 61.9f, 20, -1, 5},
             {"not started", SpeedUpType::ForceComplete, false, 100, 20, 100, 0},
             {"nothing to unlock", SpeedUpType::HCForceComplete, true, 100, 20, 100, 0},
             {"too poor", SpeedUpType::ForceComplete, true, 659, 19, 659, 0},
         }) {
        SCOPED_TRACE(each.what);
        log->timedCommand() = {.enabled = each.running, .remainingTime = each.before};
        Purse()->hardCurrency = each.gems;
        int paid = 0;
        const auto details = Get<SpeedUpTypeDetailsFactory>().Create(
            each.type, MakeRef<GridObjectData>(GridObjectData{.hardCurrencyPrice = 3}));
        Get<SpeedUpTypeHelper>().SpeedUp(log, details, Node::Create(), "test", [&](int cost) { paid = cost; });
        EXPECT_EQ(log->timedCommand().remainingTime, each.after);
        EXPECT_EQ(paid, each.paid);
        EXPECT_EQ(Purse()->hardCurrency, each.gems - each.paid);
    }
    EXPECT_TRUE(reports.Take("no premium unlock command"));
}

}  // namespace
}  // namespace brinehold
