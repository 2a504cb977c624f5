/*
 * Drives depots through their whole cycle by sending game commands and moving the server clock,
 * then reads the outcome from the depot info, the purse, the grid and the saved islands. The
 * fixture fixes the delivery time, the reduction per star and the gold, so that waits and prices
 * can be worked out by hand. Depots on the current grid are entities, while those on other claimed
 * islands exist as saved records, which the shipment tests build with SaveIsland.
 */
#include <gtest/gtest.h>

#include "app/base/time/TimeService.h"
#include "commands/dispatch/CommandService.h"
#include "commands/logic/GameCommands.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "data/records/economy/DepotData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "island/crew/CrewService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "support/IslandTest.h"

namespace brinehold {

namespace {

class DepotLogicTest : public IslandTest {
protected:
    DepotLogicTest() {
        ClearGrid();
        Progress()->pirateLevel = 5;
        Purse().hardCurrency = 100;
        DepotData& row = *Tables().GetDepotData(2);
        // With these numbers a two-star crew waits 3600 - 2 * 300 = 3000 seconds, and each
        // shipment brings 150 gold.
        row.BaseDeliveryTime = 3600;
        row.StarLevelReduceTime = 300;
        row.taxGold = 150;
        depot = Put("depot_2", 2, 2);
    }

    IDepotDataProvider& Depots() { return Get<IGameDataProvider>().DepotDataProvider(); }
    RuntimeCurrencyData& Purse() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    DateTime Now() { return Get<TimeService>().GetServerTime(); }
    void Pass(float seconds) { Get<TimeService>().AddServerTime(seconds); }
    void Send(const IGameCommand& command) { Get<IGameServices>().CommandService().ExecuteCommand(command); }

    Ref<RuntimePlayerCrewMemberData> Pirate(const std::string& kind) {
        return Get<CrewService>().CreateRuntimeCrewMember(Tables().GetCrewMemberData("crew_member_" + kind));
    }

    /// A claimed island whose depot is overdue, with one grown tree and one stump that has had time to grow back.
    Ref<RuntimeLevelData> SaveIsland(const std::string& levelId) {
        // Five hours are 18000 seconds, well past the 3000 that the gunner's two stars leave of
        // the wait.
        const DateTime longAgo = Now().AddHours(-5);
        const auto island = MakeRef<RuntimeLevelData>(RuntimeLevelData{.levelId = levelId, .date = longAgo});
        for (const RuntimeGridObjectData& object : std::vector<RuntimeGridObjectData>{
                 {.id = "wood_raw_wild", .typeId = "wood_raw"},
                 {.id = "wood_raw_harvested_1", .typeId = "wood_raw_harvested", .remainingTime = 10, .maxTime = 30},
                 {.id = "depot_2",
                 .typeId = "depot",
                 .level = 2,
                 .crewMembers = {Pirate("gunner_2")},
                 .lastDeliveryTime = longAgo}}) {
            island->runtimeGridObjects.push_back(MakeRef<RuntimeGridObjectData>(object));
        }
        // The caller gets the same object that is saved here, so a test can see on it what a
        // collection changed.
        Get<RuntimeLevelDataService>().SaveRuntimeLevelData(levelId, island);
        Progress()->claimedIslands.push_back(levelId);
        return island;
    }

    Ref<GameEntity> depot;
};

TEST_F(DepotLogicTest, TheCrewsStarsShortenTheWaitFromTheFirstPosting) {
    Put("wood_raw_0", 4, 3);
    EXPECT_EQ(Depots().GetDepotInfo(depot).State, DepotState::Uncrewed);
    // Time that passes without a crew must not count towards the delivery, which is measured from
    // the first posting.
    Pass(9000);
    const DateTime posted = Now();
    const auto gunner = Pirate("gunner_2");
    Send(ActivateDepotCrewCommand(depot, gunner));
    Pass(100);
    Send(ActivateDepotCrewCommand(depot, Pirate("navigator_3")));

    const DepotInfo working = Depots().GetDepotInfo(depot);
    EXPECT_EQ(working.State, DepotState::Idle);
    // Two and three stars take off 5 * 300 seconds, and 3600 - 1500 = 2100. The second pirate came
    // 100 seconds later, yet the wait still runs from the first posting.
    EXPECT_EQ(working.DeliveryInfo.DeliveryDateTime, posted.AddSeconds(2100));

    // Together with the 100 seconds above this makes 2101, one past the delivery time.
    Pass(2001);
    EXPECT_EQ(Depots().GetDepotInfo(depot).State, DepotState::Ready);
    EXPECT_EQ(IdOn(4, 3), "wood_raw_harvested_0");
    ASSERT_EQ(depot->depot().Shipment.size(), 2u);
    EXPECT_EQ(depot->depot().Shipment.at(0).objectId, "wood_2");
    EXPECT_EQ(depot->depot().Shipment.at(1).amount, 150);

    // A copy of the record is sent, so the pirate has to be matched by its data and not by its
    // address.
    Send(DeactivateDepotCrewCommand(depot, MakeRef<RuntimePlayerCrewMemberData>(*gunner)));
    // This info was taken while two pirates were posted, so a count of one shows that CrewMembers
    // reads the depot's present crew.
    EXPECT_EQ(working.CrewMembers().size(), 1u);
    EXPECT_FALSE(Crew()->IsCrewMemberInDepot(gunner));
}

TEST_F(DepotLogicTest, SkippingCostsTheMinutesLeftAndNothingOnceDue) {
    Send(ActivateDepotCrewCommand(depot, Pirate("gunner_2")));
    // 3000 seconds are left, which is 50 minutes at one gem each: 100 - 50 = 50.
    Send(SkipHarvestCommand(depot));
    EXPECT_EQ(Purse().hardCurrency, 50);

    depot->depot().Shipment.clear();
    // One second more than the full wait, so the next delivery is already due and the skip is
    // free, yet it still brings the shipment.
    Pass(3001);
    Send(SkipHarvestCommand(depot));
    EXPECT_EQ(Purse().hardCurrency, 50);
    EXPECT_EQ(depot->depot().Shipment.size(), 1u);
}

TEST_F(DepotLogicTest, AnUpgradeWaitsItsTimeAndKeepsCrewAndSlots) {
    Send(ActivateDepotCrewCommand(depot, Pirate("gunner_2")));
    Send(IncreaseDepotCrewCommand(depot));
    // Read after the extra slot was bought, so SlotsAmount includes it and the one slot more
    // further down comes from the upgrade.
    const DepotInfo before = Depots().GetDepotInfo(depot);
    Send(UpgradeDepotCommand(depot, true));
    // Repeating the order while the upgrade runs must not charge UpgradeHcCost again, and
    // confirming before the time is up must change nothing.
    Send(UpgradeDepotCommand(depot, true));
    Send(ConfirmDepotUpgradeCommand(depot, false));
    EXPECT_EQ(Purse().hardCurrency, 100 - before.IncreaseCrewSizeCost - before.UpgradeHcCost);
    EXPECT_EQ(IdOn(2, 2), "depot_2");

    Pass(static_cast<float>(before.UpgradeTime));
    Send(ConfirmDepotUpgradeCommand(depot, false));
    ASSERT_EQ(IdOn(2, 2), "depot_3");
    // The depot is looked up by its cell again, because the member depot still refers to the
    // entity from before the upgrade.
    const DepotInfo after = Depots().GetDepotInfo(On(2, 2));
    EXPECT_EQ(after.CrewMembers().size(), 1u);
    EXPECT_EQ(after.SlotsAmount, before.SlotsAmount + 1);
    EXPECT_TRUE(after.IsUpgradeLocked);

    Send(IncreaseDepotCrewCommand(On(2, 2)));
    EXPECT_TRUE(reports.Logged("The depot already reached the max slot size"));
}

TEST_F(DepotLogicTest, GemsAreKeptWhenNothingCanReplaceTheDepot) {
    Send(UpgradeDepotCommand(depot, false));
    // The command that would put the next depot in place has no row, so the confirmation cannot
    // deliver and the balance has to stay at 100.
    Tables().GetDepotData(2)->OnOrderCompleteCommand = "unknown";
    Send(ConfirmDepotUpgradeCommand(depot, true));
    EXPECT_EQ(Purse().hardCurrency, 100);
}

TEST_F(DepotLogicTest, ShipmentsOfFreeIslandsArriveMergedInOneCrate) {
    Progress()->claimedIslands.clear();
    const auto island = SaveIsland("island_level_rev_0");
    SaveIsland("island_level_rev_1");
    SaveIsland("island_level_rev_2");
    // Tribes hold the third island, so its depot is left out. With it the gold would be 3 * 150 =
    // 450 instead of 300.
    PlayerData()->tribesInvadedIslands.Add("island_level_rev_2", {"a", "b"});

    Send(CollectShipmentCommand());
    const std::vector<Loot> loot = Find("depot_crate")->lootHolder().remainingLoot;
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot.at(0).objectId, "wood_4");
    EXPECT_EQ(loot.at(1).amount, 300);
    // Harvesting through the save turns the tree into a stump and keeps the ending of its id.
    EXPECT_EQ(island->runtimeGridObjects.at(0)->id, "wood_raw_harvested_wild");
    EXPECT_TRUE(Depots().GetAllShipmentsDepots().empty());
}

TEST_F(DepotLogicTest, ShipmentsWaitWhileThereIsNoRoomForTheCrate) {
    Progress()->claimedIslands.clear();
    SaveIsland("island_level_rev_0");
    PlayerData()->shipmentItems = {"wood_0"};
    FillGrid();

    Send(CollectShipmentCommand());
    EXPECT_TRUE(reports.Logged("No free space to spawn the crate"));
    // Without a place for the crate nothing may be used up: the island's depot stays due and the
    // waiting item stays in the list.
    EXPECT_EQ(Depots().GetAllShipmentsDepots().size(), 1u);
    EXPECT_EQ(PlayerData()->shipmentItems.size(), 1u);
}

}  // namespace

}  // namespace brinehold
