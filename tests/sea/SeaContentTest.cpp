/*
 * Checks the shipped weapon, island and computer-ship tables by walking their rows and, for
 * islands, instantiating the template a row points at. Rows hands out a whole table, while the
 * lookups through data follow an id from one row to another, so a broken reference shows up as a
 * null result. An EXPECT lets the walk go on and report further rows; an ASSERT ends the test, as
 * where a null would be dereferenced next.
 */
#include "data/queries/DataProviderSystem.h"
#include "data/records/AllTables.h"
#include "data/store/DatabaseService.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Templates.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

/// What the combat code takes for granted of the shipped tables.
class SeaContentTest : public GameTest {
protected:
    template <class Root>
    const auto& Rows(const std::string& table) {
        // The key is the table's name plus "_root", so weapons_data is read from
        // weapons_data_root. The rows come back by reference and are valid as long as that root
        // object lives.
        return Get<DatabaseService>().GetTyped<Ref<Root>>(table + "_root")->root;
    }

    DataProviderSystem& data = Get<DataProviderSystem>();
};

TEST_F(SeaContentTest, EveryWeaponReloadsReachesAndFliesOrLandsAtOnce) {
    for (const Ref<WeaponData>& weapon : Rows<WeaponsDataRoot>("weapons_data")) {
        EXPECT_GT(weapon->reloadTime, 0) << weapon->id;
        EXPECT_GT(weapon->MaxRange, weapon->MinRange) << weapon->id;
        // Zero alone is refused. A negative speed passes, so code reading this column can't take
        // it to be positive.
        EXPECT_NE(weapon->bulletSpeed, 0) << weapon->id;
        EXPECT_GT(weapon->aoeDamageRange, 0) << weapon->id;
        // Equality is allowed: the anticipation may fill the whole reload but not outlast it.
        EXPECT_LE(weapon->AoeAnticipationTime, weapon->reloadTime) << weapon->id;
        const Ref<ShootingPatternData> pattern = data.GetShootingPatternData(weapon->shootingPatternId);
        ASSERT_TRUE(pattern) << weapon->id;
        EXPECT_GE(pattern->amountShoots, 1) << weapon->id;
        EXPECT_TRUE(data.GetEquipmentData(weapon->id)) << weapon->id;
    }
}

TEST_F(SeaContentTest, TheRocksOfAnIslandAtSeaStandWithinTheShoreThatStopsShipsAndStopNothingThemselves) {
    int islands = 0;
    for (const Ref<ZoneObjectData>& row : Rows<ZoneObjectsDataRoot>("zone_objects_data")) {
        if (row->typeId != "island" && row->typeId != "island_camp") {
            continue;
        }
        ++islands;
        const Handle<Node> island = Templates::Instantiate(data.GetAssetPath(row->viewTemplate));
        const auto shores = island->GetScriptsInChildren<SphereCollider>(true);
        ASSERT_EQ(shores.size(), 1U) << row->objectId;
        // The radius is in the node's own units and has to be scaled to compare with world
        // positions: radius 2 at scale 1.5 gives a shore of 3. The x scale stands for all axes.
        const float shore = shores[0]->Radius() * shores[0]->GetNode().LossyScale().x;
        const Handle<Node> rocks = island->FindDescendant("rocks");
        ASSERT_TRUE(rocks) << row->objectId;
        // The search covers the whole subtree of the rocks, so the one sphere found above must
        // hang elsewhere on the island.
        EXPECT_TRUE(rocks->GetScriptsInChildren<Collider>(true).empty()) << row->objectId;
        ASSERT_GT(rocks->ChildCount(), 0) << row->objectId;
        for (const Handle<Node>& rock : rocks->Children()) {
            // Height is dropped: a rock 3 off in x and 4 in z lies 5 from the centre whatever its
            // y. The rock's position is measured, not its extent.
            const Vector3 from = rock->Position() - island->Position();
            EXPECT_LT(Vector2(from.x, from.z).Magnitude(), shore) << row->objectId << " " << rock->Path();
        }
        island->Destroy();
    }
    // Without this floor, a renamed type id would make the loop skip the islands and the test pass
    // with nothing checked.
    EXPECT_GE(islands, 10);
}

TEST_F(SeaContentTest, EveryComputerShipHasATemperamentAndTheWeaponsOfItsKind) {
    for (const std::string id : {"ai_fighter_opponent_default", "ai_aoe_opponent_default", "ai_trail_opponent_default",
                                 "ai_ramming_opponent_default"}) {
        EXPECT_TRUE(data.GetAIConfigData(id)) << id;
    }
    int rammers = 0;
    for (const Ref<ZoneObjectStatsData>& stats : Rows<ZoneObjectStatsDataRoot>("zone_objects_stats_data")) {
        if (!stats->movementType.starts_with("Ai")) {
            continue;
        }
        EXPECT_TRUE(data.GetAIConfigData(stats->aiTypeId)) << stats->statsId;
        // The flags gather over the whole equipment list, so the order of the pieces doesn't
        // matter. The list mixes kinds, which is why a piece is looked up both as a weapon and as
        // armour and a null result is no failure.
        bool hasWeapon = false;
        bool hasArea = false;
        bool rams = false;
        for (const auto& [id, level] : stats->equipmentList) {
            if (const Ref<WeaponData> weapon = data.GetWeaponData(id)) {
                hasWeapon = true;
                hasArea = hasArea || weapon->weaponType == WeaponType::Aoe || weapon->weaponType == WeaponType::Paoe;
            }
            if (const Ref<ArmorData> armor = data.GetArmorData(id)) {
                rams = rams || armor->ramBaseDamage > 0;
            }
        }
        if (stats->movementType == "AiRamming") {
            ++rammers;
            EXPECT_TRUE(hasWeapon && rams) << stats->statsId;
        }
        if (stats->movementType == "AiAOE") {
            EXPECT_TRUE(hasArea) << stats->statsId;
        }
        // Fleeing ships are the one computer kind excused from carrying a weapon.
        if (stats->movementType != "AiFlee") {
            EXPECT_TRUE(hasWeapon) << stats->statsId;
        }
    }
    EXPECT_GT(rammers, 0);
}

}  // namespace
}  // namespace brinehold
