#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/base/time/TimeService.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/factory/EntityFactory.h"
#include "island/crew/CrewService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Rect.h"
#include "platform/scene/Node.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// The island objects' own HUDs, played by touch from the first island.
class ManagementJourneyHuds : public IslandTest {
protected:
    void SetUp() override { ClearGrid(); }

    RuntimeCurrencyData& Purse() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    int InHold(const std::string& type) { return Get<InventoryService>().GetItemQuantity(type); }

    /// A pier whose fleet has called and waits for four slots at once.
    void MakeTheFleetWaitForALoad(const Ref<GameEntity>& pier) {
        Progress()->pirateLevel = 12;
        TradeFleetComponent& fleet = pier->tradeFleet();
        fleet.state = TradeFleetState::Order;
        fleet.orderSlots.clear();
        for (const char* wanted : {"wood", "rope", "cloth", "iron"}) {
            fleet.orderSlots.push_back(MakeRef<TradeFleetComponent::OrderSlot>(
                TradeFleetComponent::OrderSlot{.id = wanted, .target = 2, .orderSlotType = OrderSlotType::Type}));
        }
        fleet.loot = {{.objectId = "wood_2", .amount = 3}};
    }

    /// The cell of a merchant's mat, laid in its own tile.
    Ref<GameEntity> LayMat(const Ref<GameEntity>& merchant, const std::string& tile) {
        Ref<GameEntity> mat;
        for (const auto& cell : Grid().GetAllCells(merchant->grid().pivot, merchant->grid().footprint, 2)) {
            if (cell && cell != merchant->grid().pivot) {
                cell->SetTypeId(tile);
                mat = cell;
            }
        }
        return mat;
    }
};

TEST_F(ManagementJourneyHuds, AConverterIsFilledHurriedAndCollectedAndItsWheelUpgradesAGenerator) {
    Purse().hardCurrency = 100;
    Purse().softCurrency = 100;
    const auto wheelwright = Put("T1_converter_0_lvl_0", 4, 4);
    Put("wood_2", 5, 1);
    Put("rope_1", 5, 2);
    Tap(wheelwright);
    player.Tap("converter_hud/collect");
    player.Tap("converter_hud/collect");
    player.Tap("converter_hud/speedUpButton");
    EXPECT_LT(Purse().hardCurrency, 100);
    player.Tap("converter_hud/complete");
    player.WaitUntil("the wheel reaches the hold", [&] { return InHold("T1_resource_0") == 1; });

    const auto ropewalk = Put("rope_island_resource_generator_1", 1, 1);
    ropewalk->objectContainer().currentAmount = 0;
    Put("wood_3", 5, 1);
    Tap(ropewalk);
    player.WaitFor("island_resource_generator_hud/upgradeState");
    player.Tap("island_resource_generator_hud/collect");
    player.Tap("island_resource_generator_hud/collect");
    EXPECT_EQ(InHold("T1_resource_0"), 0) << "the wheel went from the hold into the order";
    // The wheel's order paid out experience enough for a level, which is greeted for a few seconds.
    player.Wait(1);
    player.WaitUntilGone("pirate_levelUp_dialog");
    player.Tap("island_resource_generator_hud/payButton");
    EXPECT_EQ(Purse().softCurrency, 60);
    player.Tap("island_resource_generator_hud/speedUpButton");
    player.Tap("island_resource_generator_hud/complete");
    player.WaitUntil("the ropewalk is upgraded", [&] { return CountOf("rope_island_resource_generator_2") == 1; });

    const int gems = Purse().hardCurrency;
    player.Kill();
    player.Start();
    player.WaitUntilStarted();
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency, gems);
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency, 60);
    EXPECT_EQ(InHold("T1_resource_0"), 0);
}

TEST_F(ManagementJourneyHuds, ATimedChestIsStartedHurriedAndOpened) {
    Purse().hardCurrency = 30;
    const auto chest = Put("locked_chest_silver", 3, 3);
    Tap(chest);
    player.Tap("locked_object_context_hud/timedIdleStateButton");
    EXPECT_TRUE(chest->timedCommand().enabled);
    player.Tap("locked_object_context_hud/timedInProgressStateButton");
    EXPECT_LT(Purse().hardCurrency, 30);
    player.WaitUntil("the chest opens", [&] { return CountOf("unlocked_chest_silver") == 1; });
}

TEST_F(ManagementJourneyHuds, ATallCardStaysOnScreenAndTheIslandsNameStepsAsideForIt) {
    const auto put = [this](const std::string& objectId) { return [this, objectId] { return Put(objectId, 2, 2); }; };
    // Chests that list all they may hold, shrines, which stand tall, before and after they are built, a depot, the
    // pier, a plain item, a generator and a pirate who waits to be hired.
    const std::vector<std::pair<std::string, std::function<Ref<GameEntity>()>>> objects = {
        {"locked_daily_chest", put("locked_daily_chest")},
        {"locked_chest_premium_0", put("locked_chest_premium_0")},
        {"pierce_wonder_0", put("pierce_wonder_0")},
        {"pierce_wonder_3", put("pierce_wonder_3")},
        {"depot_1", put("depot_1")},
        {"trade_fleet_0",
         [&] {
             const auto pier = Put("trade_fleet_0", 2, 2);
             MakeTheFleetWaitForALoad(pier);
             return pier;
         }},
        {"wood_2", put("wood_2")},
        {"rope_island_resource_generator_1",
         [this] {
             const auto ropewalk = Put("rope_island_resource_generator_1", 2, 2);
             ropewalk->objectContainer().currentAmount = 0;
             return ropewalk;
         }},
        {"crew_member_gunner_2", [this] {
             // As the tavern shows a pirate who waits to be hired.
             const auto pirate = Get<EntityFactory>().CreateCrewMember("crew_member_gunner_2", 7);
             const CrewMemberComponent& member = pirate->crewMember();
             Get<CrewService>().CreateRuntimeCrewMember("crew_member_gunner_2", 7, member.description, member.name,
                                                        member.age);
             pirate->SetPosition(Cell(2, 2)->position());
             pirate->crewMember().movePosition = Cell(2, 2)->position();
             return pirate;
         }}};
    for (const auto& [objectId, make] : objects) {
        ClearGrid();
        const auto object = make();
        // A rebuilt depot claims the island, whose celebration puts every badge and card aside for the moment.
        player.WaitUntilGone("island_claimed_overlay");
        // Apart enough from the tap that closed the last card that the two do not make a double tap.
        player.Wait(0.5);
        Tap(object);
        const std::string card = HudOf(object);
        player.WaitFor(card);
        player.Wait(1);  // the camera settles on the object
        const Rect shown = player.RectOf(card);
        EXPECT_GE(shown.y, 0) << objectId;
        EXPECT_LE(shown.YMax(), player.RectOf("sc_container").y) << objectId << " runs under the currency bar";
        EXPECT_FALSE(player.Sees("island_details")) << objectId << ": the island's name shows over the card";
        // The camera looks above an object to show its card whole; where the object then lies under the object card
        // at the foot of the screen, that card steps aside.
        if (player.Sees("information_ui")) {
            EXPECT_GT(player.RectOf(Cell(2, 2)->viewObject()).y, player.RectOf("information_ui").YMax())
                << objectId << " stands on the object card";
        }
        player.Tap(Vector2(100, 540));
        player.WaitUntilGone(card);
        EXPECT_TRUE(player.Sees("island_details")) << objectId << ": the island's name stays hidden";
    }
}

// The card at the foot of the screen names and explains a tapped object. An object whose own card names or explains
// it as well says it there, so only one of the two shows, at no moment of the tap. The foot's card stays with a card
// that says something else, such as a plant's yield or a depot's island, and says it alone for an object that shows no
// card of its own, as while a lesson holds the selection.
TEST_F(ManagementJourneyHuds, ATappedObjectIsNotToldOfTwiceByItsOwnCardAndTheFoots) {
    enum class Told { ByItsCard, ByBoth, ByTheFoot };
    struct Case {
        const char* objectId;
        Told told;
        bool lessonHoldsTheSelection = false;
    };
    for (const Case& tapped :
         {Case{"locked_chest_premium_0", Told::ByItsCard}, Case{"wood_2", Told::ByItsCard},
          Case{"rope_island_resource_generator_1", Told::ByItsCard}, Case{"locked_chest_wooden", Told::ByItsCard},
          Case{"rope_raw_0", Told::ByBoth}, Case{"depot_1", Told::ByBoth}, Case{"trade_fleet_0", Told::ByBoth},
          Case{"wood_2", Told::ByTheFoot, /*lessonHoldsTheSelection=*/true}}) {
        SCOPED_TRACE(tapped.objectId);
        ClearGrid();
        const auto object = Put(tapped.objectId, 2, 2);
        if (object->hasObjectContainer()) {
            object->objectContainer().currentAmount = 0;
        }
        if (object->hasTradeFleet()) {  // a fleet that calls and waits for a load
            MakeTheFleetWaitForALoad(object);
        }
        Get<ObjectSelectorHUDSystem>().lockSelection = tapped.lessonHoldsTheSelection;
        // A rebuilt depot claims the island, whose celebration puts every card aside for the moment.
        player.WaitUntilGone("island_claimed_overlay");
        player.Wait(0.5);  // apart from the last tap, so that the two make no double tap
        const std::string card = object->objectHUD().HudsData->selectedHUD;
        int framesWithBoth = 0;
        bool sawCard = false;
        bool sawFoot = false;
        const auto look = [&] {
            const bool cardShows = player.Sees(card);
            const bool footShows = player.Sees("information_ui");
            framesWithBoth += cardShows && footShows ? 1 : 0;
            sawCard = sawCard || cardShows;
            sawFoot = sawFoot || footShows;
        };
        player.TouchDown(PointOn(object, /*forTap=*/true));
        for (int frame = 0; frame < 4; ++frame) {
            player.Step();
            look();
        }
        player.Release();
        for (int frame = 0; frame < 90; ++frame) {
            player.Step();
            look();
        }
        EXPECT_EQ(sawCard, tapped.told != Told::ByTheFoot);
        EXPECT_EQ(sawFoot, tapped.told != Told::ByItsCard);
        if (tapped.told == Told::ByItsCard) {
            EXPECT_EQ(framesWithBoth, 0) << "its card and the one at the foot said the same together";
        }
        player.Tap(Vector2(100, 540));
        player.WaitUntilGone(card);
        EXPECT_FALSE(player.Sees("information_ui"));
    }
    Get<ObjectSelectorHUDSystem>().lockSelection = false;
}

TEST_F(ManagementJourneyHuds, TheStallBuysATrinketAndTheScrapyardBreaksAGun) {
    Purse().softCurrency = 0;
    const auto stall = Put("shop_0", 1, 1);
    const auto trinket = Put("treasury_2", 4, 4);
    Drag(trinket, LayMat(stall, "shop"));
    player.Tap("shop_hud/interactableButton");
    player.WaitUntil("the trinket is sold", [&] { return !trinket->isEnabled(); });
    EXPECT_GT(Purse().softCurrency, 0);

    const auto yard = Put("salvage_building", 1, 3);
    const auto gun = Put("weapon_1_rarity_0", 4, 4);
    Drag(gun, LayMat(yard, "salvage"));
    EXPECT_FALSE(player.Sees("salvage_hud/interactableButton")) << "the yard has no plain button that takes the gun";
    player.Tap("salvage_hud/salvageButton");
    player.WaitUntil("scrap reaches the hold", [&] { return InHold("salvage_type_0") > 0; });
    EXPECT_FALSE(gun->isEnabled());
}

TEST_F(ManagementJourneyHuds, ADepotIsStaffedUpgradedAndItsShipmentCollected) {
    Progress()->pirateLevel = 5;
    Purse().plansCurrency = 50;
    const auto gunner = Get<CrewService>().CreateRuntimeCrewMember(Tables().GetCrewMemberData("crew_member_gunner_2"));
    const auto depot = Put("depot_1", 2, 2);

    Tap(depot);
    player.Tap("depot_hud/manageButton");
    player.Tap(DepotCardButton(gunner, "activateButton"));
    player.WaitUntil("the pirate is posted", [&] { return depot->depot().CrewMembers.size() == 1; });
    player.Tap("closeButton");
    player.WaitUntilGone("crew_depot_selection_panel");

    Tap(depot);
    player.Tap("depot_hud/scUpgradeButton");
    EXPECT_EQ(Purse().plansCurrency, 30);
    Get<TimeService>().AddServerTime(3600);
    player.Tap("depot_hud/confirmUpgradeButton");
    player.WaitUntil("the depot grows", [&] { return CountOf("depot_2") == 1; });
    EXPECT_EQ(Find("depot_2")->depot().CrewMembers.size(), 1U) << "the crew stays on";

    // A claimed island's depot has a shipment waiting, as the camp finds on arrival.
    const DateTime longAgo = Get<TimeService>().GetServerTime().AddHours(-5);
    const auto island = MakeRef<RuntimeLevelData>(RuntimeLevelData{.levelId = "island_level_rev_0", .date = longAgo});
    island->runtimeGridObjects.push_back(
        MakeRef<RuntimeGridObjectData>(RuntimeGridObjectData{.id = "wood_raw_wild", .typeId = "wood_raw"}));
    island->runtimeGridObjects.push_back(MakeRef<RuntimeGridObjectData>(RuntimeGridObjectData{
        .id = "depot_2", .typeId = "depot", .level = 2, .crewMembers = {gunner}, .lastDeliveryTime = longAgo}));
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData("island_level_rev_0", island);
    Progress()->claimedIslands.push_back("island_level_rev_0");
    const auto shipment = Get<EntityFactory>().CreateShipmentCollection();
    LookAt(shipment);
    player.Tap("shipment_hud/collectButton");
    player.WaitUntil("the crate lands", [&] { return CountOf("depot_crate") == 1; });
    EXPECT_FALSE(shipment->isEnabled());
}

}  // namespace
}  // namespace brinehold
