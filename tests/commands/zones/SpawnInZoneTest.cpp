/*
 * Runs spawn commands through the command system against a few hand-written zone objects, and
 * checks which ones are reported and in what order. The fixture adds the rows and sets the current
 * zone before a test begins. The callback given to a command collects the object ids, and group
 * spawners are then checked through their components.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/dispatch/CommandSystem.h"
#include "data/records/AllTables.h"
#include "data/records/commands/CommandData.h"
#include "entities/GameMatcher.h"
#include "entities/components/AllComponents.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

constexpr char Zone[] = "zone_level_0_rev";

class SpawnInZoneTest : public FactoryTest {
protected:
    SpawnInZoneTest() {
        AddTemplate("buoy", "<seaObject/>");
        // nest and empty_nest differ only in the list of members. The birds need rows of their own
        // because spawners name them by id, and they share one template since their looks don't
        // matter here.
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "nest", "typeId": "group_spawner", "template": "buoy", "groupSpawnerType": "Cycle",
             "groupInitSize": 1, "groupMaxSize": 2, "arrayGroupObjectIds": ["gull"]},
            {"objectId": "empty_nest", "typeId": "group_spawner", "template": "buoy", "groupSpawnerType": "Cycle",
             "groupInitSize": 1, "groupMaxSize": 2},
            {"objectId": "gull", "template": "buoy"},
            {"objectId": "tern", "template": "buoy"},
            {"objectId": "skua", "template": "buoy"}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
    }

    // Returns the ids in the order they are reported, with an empty text for a report that carries
    // no object. The list is read as soon as Execute returns, so the reports have to arrive during
    // that call.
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

TEST_F(SpawnInZoneTest, ANestStepsThroughItsMembersAndSleepsUntilOneLeaves) {
    struct Case {
        const char* type;
        const char* spawned;
    };
    // Both start at index 2, skua, and step by 2. Cycle wraps round the three members, 2 + 2 = 4
    // giving index 1, tern, while Sequence ends on the last one, skua.
    for (const Case& step : {Case{"Cycle", "tern"}, Case{"Sequence", "skua"}}) {
        SCOPED_TRACE(step.type);
        // Both passes add to the same table, so each needs a nest id of its own.
        const std::string nest = std::string("nest_") + step.type;
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([{"objectId": ")" + nest +
                                                              R"(", "typeId": "group_spawner", "template": "buoy",
            "groupSpawnerType": ")" + step.type + R"(", "groupInitSize": 1, "groupMaxSize": 9,
            "onTimeoutCommand": "next_bird", "groupSpawnTimeout": {"min": 30, "max": 30},
            "arrayGroupObjectIds": ["gull", "tern", "skua"]}])");
        // The nest is reported after the member it sends out, hence the last entry. The test stops
        // here on failure, as the next lines change the newest spawner.
        ASSERT_EQ(Spawn(nest).back(), nest);
        const Ref<GameEntity> spawner = Newest(GameMatcher::GroupSpawner);
        spawner->groupSpawner().cycleIndex = 2;
        // A count other than 0 is set first, so that the 0 expected below can only come from the
        // command.
        spawner->timedCommand().repeatCommand = 3;

        std::vector<std::string> spawned;
        const auto note = [&](const CommandCallback& report) {
            spawned.push_back(report.spawned ? report.spawned->objectId() : "");
        };
        const auto step2 = MakeRef<CommandData>(CommandData{.type = "UPDATE_GROUP_SPAWNER_CYCLE", .count = 2});
        Get<CommandSystem>().Execute(note, step2, Vector3::Zero, nullptr, spawner);

        // A step of 2 sends out one bird, the one it lands on, and not the one it passes.
        EXPECT_EQ(spawned, std::vector<std::string>{step.spawned});
        EXPECT_EQ(spawner->timedCommand().repeatCommand, 0);
        EXPECT_FALSE(spawner->timedCommand().enabled);
    }
}

TEST_F(SpawnInZoneTest, ACyclingNestSendsItsFirstMemberAndOneWithoutMembersIsReported) {
    EXPECT_EQ(Spawn("nest"), (std::vector<std::string>{"gull", "nest"}));

    // Without members the nest itself still appears, and the gap is reported once.
    EXPECT_EQ(Spawn("empty_nest"), (std::vector<std::string>{"empty_nest"}));
    EXPECT_EQ(reports.Take("[GroupSpawner]"), 1);
}

}  // namespace
}  // namespace brinehold
