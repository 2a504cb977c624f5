#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/dispatch/CommandSystem.h"
#include "data/records/AllTables.h"
#include "data/records/commands/CommandData.h"
#include "entities/components/AllComponents.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

class SpawnInZoneTest : public FactoryTest {
protected:
    SpawnInZoneTest() {
        AddTemplate("buoy", "<seaObject/>");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "nest", "typeId": "group_spawner", "template": "buoy", "groupSpawnerType": "Cycle",
             "groupInitSize": 1, "groupMaxSize": 2, "arrayGroupObjectIds": ["gull"]},
            {"objectId": "empty_nest", "typeId": "group_spawner", "template": "buoy", "groupSpawnerType": "Cycle",
             "groupInitSize": 1, "groupMaxSize": 2},
            {"objectId": "gull", "template": "buoy"}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
    }

    std::vector<std::string> Spawn(const std::string& objectId) {
        std::vector<std::string> spawned;
        const auto note = [&](const CommandCallback& report) {
            spawned.push_back(report.spawned ? report.spawned->objectId() : "");
        };
        const auto record = MakeRef<CommandData>(
            CommandData{.type = "SPAWN_IN_ZONE", .output = objectId, .count = 1, .payload = {{"ZONE_LAYER", "deep"}}});
        Get<CommandSystem>().Execute(note, record, Vector3::Zero, nullptr, nullptr);
        return spawned;
    }
};

TEST_F(SpawnInZoneTest, ACyclingNestSendsItsFirstMemberAndOneWithoutMembersIsReported) {
    EXPECT_EQ(Spawn("nest"), (std::vector<std::string>{"gull", "nest"}));

    EXPECT_EQ(Spawn("empty_nest"), (std::vector<std::string>{"empty_nest"}));
    EXPECT_EQ(reports.Take("[GroupSpawner]"), 1);
}

}  // namespace
}  // namespace brinehold
