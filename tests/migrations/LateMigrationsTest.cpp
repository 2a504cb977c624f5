/*
 * Runs three migration blocks against save records prepared in memory and reads the records back
 * afterwards. GiveLevel takes a level as JSON and returns a record that also shows what Execute
 * changed; Layout turns a level into lines of id and cell. The player and progression records are
 * shared with the block, so a test sets the fields a case depends on before it runs the block.
 */
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "migrations/DataMigratorBlock0_23_0to0_23_1.h"
#include "migrations/DataMigratorBlock0_25_0to0_25_3.h"
#include "migrations/DataMigratorBlock0_26_0to0_27_0.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"
#include "support/MigrationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

using LateMigrationsTest = MigrationTest;

TEST_F(LateMigrationsTest, OnlyTheFirstRunningContainerOfEachKindGoesInEachPass) {
    // One Execute leaves c alone of the three running wood containers, so it takes a and b in
    // separate passes, one of a kind each time. The single rope container goes as well.
    const auto wood = GiveLevel("island_level_rev_0", R"([
        {"id": "a", "typeId": "wood_raw_harvested", "timedCommEnabled": true, "remainingTime": 5},
        {"id": "b", "typeId": "wood_raw_harvested", "timedCommEnabled": true, "remainingTime": 5},
        {"id": "c", "typeId": "wood_raw_harvested", "timedCommEnabled": true, "remainingTime": 5},
        {"id": "r", "typeId": "rope_raw_harvested", "timedCommEnabled": true, "remainingTime": 1}])");
    // Nothing leaves this level, not even t, whose timer runs: the idle s of the same kind is
    // listed before it.
    const auto idle = GiveLevel("island_level_rev_9", R"([
        {"id": "s", "typeId": "salt_raw_harvested", "timedCommEnabled": false, "remainingTime": 5},
        {"id": "t", "typeId": "salt_raw_harvested", "timedCommEnabled": true, "remainingTime": 5}])");
    // A visited zone level is what brings the inventory button; with the list emptied further
    // down, the same block adds none.
    Progression().visitedZoneLevels = {"zone_level_1_rev"};
    PlayerRecord().enabledUI = {};
    DataMigratorBlock0_23_0to0_23_1 block;
    block.Execute();
    EXPECT_THAT(Layout(*wood), ElementsAre("c 0,0"));
    EXPECT_THAT(Layout(*idle), ElementsAre("s 0,0", "t 0,0"));
    EXPECT_THAT(PlayerRecord().enabledUI, ElementsAre("level_hud.inventory_button"));
    block.Execute();
    EXPECT_THAT(PlayerRecord().enabledUI, ElementsAre("level_hud.inventory_button"));

    Progression().visitedZoneLevels = {};
    PlayerRecord().enabledUI = {};
    block.Execute();
    EXPECT_TRUE(PlayerRecord().enabledUI.empty());
}

TEST_F(LateMigrationsTest, DocksLeaveTheCampOutsideTheirCellsAndLeaveEveryLetter) {
    // dock_2 and dock_3 stand off the cells where docks may stay. The crate's id also starts with
    // "dock", but it has no dock typeId and is kept.
    const auto camp = GiveLevel("camp_island_level", R"([
        {"id": "dock_0", "typeId": "dock", "x": 0, "y": 10}, {"id": "dock_1", "typeId": "dock", "x": 0, "y": 15},
        {"id": "dock_2", "typeId": "dock", "x": 3, "y": 10}, {"id": "dock_3", "typeId": "dock", "x": 0, "y": 12},
        {"id": "dockside_crate", "x": 4, "y": 4}])");
    const auto letter = [](const std::string& id, std::vector<RuntimePlayerMessagePayloadData> payload) {
        const auto message = MakeRef<RuntimePlayerMessageData>();
        message->templateId = id;
        message->payload = std::move(payload);
        return message;
    };
    // One letter for each outcome: "mixed" loses its dock line, "docks" has nothing left and is
    // dropped, and "text", which never had enclosures, must not be taken for an emptied one.
    PlayerRecord().messages = {letter("mixed", {{.gridObjectId = "dock_2"}, {.gridObjectId = "wood_resource_node_0"}}),
                               letter("docks", {{.gridObjectId = "dock_4"}}), letter("text", {})};
    DataMigratorBlock0_25_0to0_25_3 block;
    block.Execute();
    EXPECT_THAT(Layout(*camp), ElementsAre("dock_0 0,10", "dock_1 0,15", "dockside_crate 4,4"));
    ASSERT_THAT(Lists::Select(PlayerRecord().messages, [](const auto& message) { return message->templateId; }),
                ElementsAre("mixed", "text"));
    ASSERT_EQ(PlayerRecord().messages[0]->payload.size(), 1u);
    EXPECT_EQ(PlayerRecord().messages[0]->payload[0].gridObjectId, "wood_resource_node_0");
}

TEST_F(LateMigrationsTest, TheChatPreviewFollowsTheBattlePanelButton) {
    DataMigratorBlock0_26_0to0_27_0 block;
    PlayerRecord().enabledUI = {"level_hud.item_shop"};
    block.Execute();
    EXPECT_THAT(PlayerRecord().enabledUI, ElementsAre("level_hud.item_shop"));
    PlayerRecord().enabledUI = {"level_hud.open_pvp_panel"};
    block.Execute();
    EXPECT_THAT(PlayerRecord().enabledUI, ElementsAre("level_hud.open_pvp_panel", "level_hud.global_chat_preview"));
}

}  // namespace
}  // namespace brinehold
