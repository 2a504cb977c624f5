/*
 * Plays out the defeat of a zone boss by running the victory command on an entity, then looks at
 * the clock, the screen state and the player's mail. The second test expects the clock to be
 * running when it starts.
 */
#include <gtest/gtest.h>

#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneMapData.h"
#include "entities/components/ObjectComponents.h"
#include "support/FactoryTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

class ZoneBossVictoryTest : public FactoryTest {
protected:
    // The object id is all the command gets to know of the boss. It has to match the zoneObjectId
    // of a row, as kraken does in the first test.
    void Defeat(const std::string& objectId) {
        const Ref<GameEntity> boss = Contexts::sharedInstance().game.CreateEntity();
        boss->AddObjectData({.objectId = objectId});
        Get<CommandSystem>().Execute({}, MakeRef<CommandData>(CommandData{.type = "ZONE_BOSS_VICTORY"}), Vector3::Zero,
                                     nullptr, boss);
    }
};

TEST_F(ZoneBossVictoryTest, MailsTheRewardAndStopsTheClock) {
    AddRows<ZoneBossesDataRoot>("zone_bosses_data",
                                R"([{"id":"zone_boss_0","zoneObjectId":"kraken","rewardObjectId":"wood_3"}])");
    // Analytics looks up every cloud of the zone, which this test should not need a map for.
    for (const Ref<ZoneMapData>& area : data.GetZoneMapDataByZone("zone_level_1_rev")) {
        area->areaCloudId.clear();
    }
    // Emptied so that the one message counted below is the reward.
    save->messages.clear();
    Defeat("kraken");
    EXPECT_TRUE(GameTimeSystem::TimeStopped());
    EXPECT_EQ(Get<GUIService>().CurrentStateId(), "zone_boss_victory_state");
    ASSERT_EQ(save->messages.size(), 1u);
    EXPECT_EQ(save->messages.at(0)->payload.at(0).gridObjectId, "wood_3");
}

TEST_F(ZoneBossVictoryTest, AnUnknownBossLeavesTheGameRunning) {
    Defeat("nobody");
    // The failure is reported, not thrown at the caller, and it comes before the clock is stopped.
    EXPECT_EQ(reports.Take("ZoneBossVictory - Exception"), 1);
    EXPECT_FALSE(GameTimeSystem::TimeStopped());
}

}  // namespace

}  // namespace brinehold
