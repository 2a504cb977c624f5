/*
 * Plays scenes at sea in a running game: a test sails to a zone, changes the state directly, such
 * as a position, a timer or hit points, and waits for the game to react. OpenTheWholeSea edits the
 * captain's progress and is called before Sail, so the zone loads with its areas already open.
 * Find and Count look objects up afresh by id, which lets a test ask again after a sinking or a
 * reload.
 */
#include <algorithm>

#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/TribeData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "entities/components/AllComponents.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "island/grid/SceneSystem.h"
#include "sea/tribes/TribesSystem.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/dialogs_panel.h"
#include "ui/panel_ids/zone_boss_victory_panel.h"

namespace brinehold {
namespace {

constexpr char Shallows[] = "zone_level_0_rev";
constexpr char BrineSea[] = "zone_level_1_rev";

/// A captain who has come far enough to see all of the Brine Sea.
class SeaWatersJourney : public IslandTest {
protected:
    void OpenTheWholeSea() {
        Progress()->pirateLevel = 12;
        // Adds ZoneObjects_1 to ZoneObjects_5. The names are appended without a look at what is
        // there, so a second call would list them twice.
        for (int area = 1; area < 6; ++area) {
            Progress()->zoneAreasUnlocked[BrineSea].push_back("ZoneObjects_" + std::to_string(area));
        }
    }

    void Sail(const std::string& zone) {
        GoTo(zone);
        // The tests use Ship() straight after sailing, so Sail returns once there is one and not
        // merely once the zone was asked for.
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
    }

    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }
    Ref<GameEntity> Find(const std::string& objectId) { return Get<SceneSystem>().GetEntityWithObjectId(objectId); }
    std::size_t Count(const std::string& objectId) {
        return Get<SceneSystem>().GetAllEntitiesWithObjectId(objectId).size();
    }
};

TEST_F(SeaWatersJourney, ABottleAdriftIsReadOutByPipAndStaysFishedWhileAPostSendsItsShipOutAgain) {
    Sail(Shallows);
    const Ref<GameEntity> bottle = Find("zone_bottle_0_no_regen");
    ASSERT_TRUE(bottle);
    // One unit away is near enough for the bottle to be picked up; no tap is needed.
    Ship()->SetPosition(bottle->position() + Vector3{1, 0, 0});
    player.WaitUntil("Pip's reading", [&] { return IsOpen(Constants::PANEL_ID_DIALOGS); });
    EXPECT_EQ(Count("zone_bottle_0_no_regen"), 0u);
    // A tap finishes a line that is still being written, and the next one moves on.
    for (int tap = 0; tap < 10 && IsOpen(Constants::PANEL_ID_DIALOGS); ++tap) {
        // The wait lets the dialog take the tap before it is asked again whether it is open. The
        // limit of ten taps keeps a dialog that won't close from looping for good.
        player.Tap(Vector2{960, 540});
        player.Wait(1);
    }
    player.WaitUntil("the end of the letter", [&] { return !IsOpen(Constants::PANEL_ID_DIALOGS); });

    // Shows that the merchant was out before the trip, so its later return is a second sailing and
    // not a late first one.
    ASSERT_EQ(Count("zone_enemy_merchant_1"), 1u);
    // Going to the island and back makes the zone load anew. Entities held from before are not
    // used again; the post is looked up after the return.
    GoTo("island_level_0");
    Sail(Shallows);
    EXPECT_EQ(Count("zone_bottle_0_no_regen"), 0u);
    // The merchant was not saved, but its post was, and sends it out again.
    const Ref<GameEntity> post = Find("zone_post_merchant_1");
    ASSERT_TRUE(post);
    post->timedCommand().remainingTime = 0;
    player.WaitUntil("the merchant back at its post", [&] { return Count("zone_enemy_merchant_1") == 1; });
}

TEST_F(SeaWatersJourney, ADenSendsItsKindsOutInTurnAndAMonsterSunkPaysItsHoard) {
    OpenTheWholeSea();
    Sail(BrineSea);
    const Ref<GameEntity> den = Find("zone_raider_nest_2");
    ASSERT_TRUE(den && den->hasGroupSpawner());
    // Reads the spawner's list again at each call and keeps its order, which ElementsAre compares.
    // The ids must belong to ships still in the scene, as the result is dereferenced.
    const auto crew = [&] {
        std::vector<std::string> kinds;
        for (const std::uint64_t id : den->groupSpawner().containedUniqueIds) {
            kinds.push_back(Get<SceneSystem>().GetEntityWithUniqueId(id)->objectId());
        }
        return kinds;
    };
    EXPECT_THAT(crew(), testing::ElementsAre("zone_enemy_raider_2")) << "the first of its kinds comes out at once";
    den->timedCommand().remainingTime = 0;
    // The wait is on the number alone, so a wrong kind shows up as a readable mismatch below and
    // not as a timeout.
    player.WaitUntil("the next kind", [&] { return crew().size() == 2; });
    EXPECT_THAT(crew(), testing::ElementsAre("zone_enemy_raider_2", "zone_enemy_barge_2"));

    // Taken before the sinking, so the check is on a gain of exactly one letter, whatever the
    // captain already had.
    const std::size_t letters = PlayerData()->messages.size();
    const Ref<GameEntity> shark = Find("zone_boss_shark_no_regen");
    ASSERT_TRUE(shark);
    shark->zoneObjectStats().Hp = 0;
    player.WaitUntil("the victory", [&] { return IsOpen(Constants::PANEL_ID_ZONE_BOSS_VICTORY_PANEL); });
    EXPECT_EQ(PlayerData()->messages.size(), letters + 1);
}

TEST_F(SeaWatersJourney, OnceTheirAreaIsOpenATribeSetsOutForAnIslandOfTheSea) {
    OpenTheWholeSea();
    Sail(BrineSea);
    PlayerData()->tribesSpawnRemainingTime = 0;
    // The system is called directly with the remaining time at 0, so one tribe is expected at
    // once, with no waiting.
    Get<TribesSystem>().SpawnTribe();
    ASSERT_EQ(PlayerData()->activeTribes.size(), 1u);
    const Ref<TribeData> tribe = Get<DataProviderSystem>().GetTribeData(PlayerData()->activeTribes.front());
    const Ref<GameEntity> convoy = Find(tribe->zoneObjectId);
    ASSERT_TRUE(convoy && convoy->hasZoneTribe());
    EXPECT_TRUE(Find(convoy->zoneTribe().destinationIslandZoneId));
    EXPECT_EQ(PlayerData()->tribesTargetedIslands.size(), 1u);
}

TEST_F(SeaWatersJourney, MooringAtBrineholdPutsTheWayHomeOnTheHud) {
    // A reference and not a copy, so the checks after the trip see the list as it has become.
    const auto& enabled = PlayerData()->enabledUI;
    EXPECT_FALSE(std::ranges::count(enabled, "level_hud.camp_island"));
    GoTo(Constants::CAMP_LEVEL_ID);
    EXPECT_TRUE(std::ranges::count(enabled, "level_hud.camp_island"));
    EXPECT_TRUE(std::ranges::count(enabled, "level_hud.exit_camp"));
    player.WaitFor("exit_camp");
}

}  // namespace
}  // namespace brinehold
