/*
 * Builds a small sea fight out of inline table rows, then hands tests short ways to make ships,
 * shots and running systems. The rows join by id: an object names its stats, the stats name
 * equipment and an AI row, and an equipment id leads on to a weapon or armour row of the same id.
 * The constructor fills the tables first and then picks the level and the player's health, so a
 * derived test can create ships at once. A test that adds a ship of its own needs both an object
 * row and a stats row.
 */
#pragma once

#include <string>

#include "data/records/AllTables.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/components/AllComponents.h"
#include "sea/combat/Equipment.h"
#include "support/FactoryTest.h"

namespace brinehold {

/// A PvP level, where nothing is scaled for difficulty, with a few ships of our own making: the player's "sloop", the
/// enemy "raider" with a gun and plate armour, the enemy "ram" with a ramming bow, and the unarmed enemy "buoy".
class SeaCombatTest : public FactoryTest {
protected:
    /// Only the size of its map matters.
    static constexpr char Zone[] = "island_level_0";

    SeaCombatTest() {
        AddTemplate("hull", "<seaShip/>");
        AddRows<LevelDetailsDataRoot>("level_details_data", R"([
            {"id": "fight", "isPvp": true}, {"id": "sea", "isZone": true}, {"id": "siege", "isArena": true}])");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "sloop", "template": "hull", "statsId": "sloop"},
            {"objectId": "raider", "template": "hull", "statsId": "raider"},
            {"objectId": "ram", "template": "hull", "statsId": "ram"},
            {"objectId": "buoy", "template": "hull", "statsId": "buoy"}])");
        // Each Key in an equipmentList must match an id in equipments_data below. The sloop and
        // the buoy list nothing, so neither brings equipment from its row.
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "sloop", "movementType": "Player", "groupId": ["player"], "hp": 100, "hpCap": 100,
             "maxSpeed": 4, "maxSpeedCap": 8, "acceleration": 6, "turnSpeed": 200, "turnAcceleration": 900,
             "activeCollider": true, "isTargetable": true, "isDamageable": true},
            {"statsId": "raider", "movementType": "AiFighter", "aiTypeId": "brave", "groupId": ["pirates"],
             "hp": 100, "maxSpeed": 3, "maxSpeedCap": 8, "acceleration": 3, "turnSpeed": 90, "turnAcceleration": 90,
             "activeCollider": true, "isTargetable": true, "isDamageable": true,
             "equipmentList": [{"Key": "gun", "Value": 0}, {"Key": "plate", "Value": 0}]},
            {"statsId": "ram", "movementType": "AiRamming", "aiTypeId": "brave", "groupId": ["pirates"], "hp": 100,
             "maxSpeed": 4, "maxSpeedCap": 8, "acceleration": 4, "activeCollider": true, "isTargetable": true,
             "isDamageable": true, "equipmentList": [{"Key": "bow", "Value": 0}]},
            {"statsId": "buoy", "movementType": "AiFlee", "aiTypeId": "brave", "groupId": ["pirates"], "hp": 10,
             "activeCollider": true, "isTargetable": true, "isDamageable": true}])");
        AddRows<EquipmentsDataRoot>("equipments_data", R"([{"id": "gun", "specialty": "Blast"}, {"id": "crawler"},
            {"id": "plate", "type": "Armor", "specialty": "Pierce"}, {"id": "bow", "type": "Armor", "specialty": "Impact"}])");
        // No ship carries the crawler; a test names it when it wants a shot that hardly moves. Its
        // bulletSpeed of 0.001 is a ten-thousandth of the gun's 10.
        AddRows<WeaponsDataRoot>("weapons_data", R"([
            {"id": "gun", "aimAngleRange": {"min": 0, "max": 180}, "shootingPatternId": "dot", "baseDamage": 10,
             "reloadTime": 2, "AoeAnticipationTime": 0.5, "MinRange": 1, "MaxRange": 8, "bulletSpeed": 10,
             "aoeDamageRange": 0.5, "bulletTemplate": "template_bullet",
             "AoeIndicatorTemplate": "template_aoe_indicator"},
            {"id": "crawler", "shootingPatternId": "dot", "baseDamage": 1, "reloadTime": 1, "MaxRange": 1,
             "bulletSpeed": 0.001, "aoeDamageRange": 0.2, "bulletTemplate": "template_bullet"}])");
        // The ramming bow is an armour row, so its ram damage of 20 stands here and not among the
        // weapons.
        AddRows<ArmorsDataRoot>("armors_data", R"([
            {"id": "plate", "baseResistance": 1, "sameSpecialtyFactor": 1, "differentSpecialtyFactor": 0.5},
            {"id": "bow", "ramBaseDamage": 20, "minRammingSpeed": 0.5, "ramDamageReloadTime": 1}])");
        AddRows<ShootingPatternsDataRoot>("shooting_patterns_data", R"([{"id": "dot", "amountShoots": 1}])");
        // Each min equals its max, so a value drawn from such a range is the same in every run.
        // The radius of 10 reaches past the gun's MaxRange of 8: a player 9 away is within the
        // first and outside the second.
        AddRows<AIConfigDataRoot>("ai_config_data", R"([{"id": "brave", "roamRadius": 5,
            "roamThinkTime": {"min": 2, "max": 2}, "playerTargetRadius": 10, "fightThinkTime": {"min": 1, "max": 1},
            "fightManoeuvreTime": {"min": 3, "max": 3}, "fightManoeuvreDuration": {"min": 1, "max": 1},
            "fleeDistance": 6, "fleeFightMaxTime": 4, "minFrontRandomDistance": 2, "maxFrontRandomDistance": 2,
            "minSideRandomDistance": 1, "maxSideRandomDistance": 1}])");
        save->currentLevelId = "fight";
        ship->CurrentHp = 100;
    }

    /// Anywhere: the factory would keep it inside the little map.
    Ref<GameEntity> Ship(const std::string& id, Vector3 position = {}) {
        const Ref<GameEntity> made = factory.CreateZoneObject(id, Zone, "", position, true);
        made->SetPosition(position);
        return made;
    }

    /// A shot that lands where it starts.
    Ref<GameEntity> ShotAt(const Ref<GameEntity>& shooter, Vector3 where, float damage,
                           const std::string& weapon = "gun") {
        // The weapon must be the id of a row in weapons_data, which here means "gun" or "crawler".
        // The damage is passed beside that row, so a test can choose a number other than the gun's
        // baseDamage of 10.
        return factory.CreateBullet(where, shooter, where, data.GetWeaponData(weapon), 0, damage, nullptr, "", true);
    }

    template <class System>
    System& Started() {
        // Initialize runs on each call, so a test should ask once for a system and keep the
        // reference.
        System& system = Get<System>();
        system.Initialize();
        return system;
    }

    // Members are initialised before the constructor's body, so the body can already set the
    // health through this one, although it is declared last. It is fetched before the rows above
    // are added.
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
};

}  // namespace brinehold
