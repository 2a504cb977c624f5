/*
 * Chooses which AI component steers a ship. Computer ships get theirs from the movement type in
 * their stats row, and the state they already carry moves over to the new component. Opponent
 * ships get theirs from what they have fitted, so equipment must be attached before either choice
 * is made. Both paths count weapons with the same helper and start the ship roaming.
 */
#include <algorithm>
#include <limits>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "entities/GameEntity.h"
#include "entities/components/AIComponents.h"
#include "entities/components/CombatComponents.h"
#include "entities/factory/EntityFactory.h"
#include "sea/combat/Equipment.h"

namespace brinehold {
namespace {

/// A ship's weapons by kind, and the distances at which all its area weapons can fire.
struct Armament {
    int areaWeapons = 0;
    int trailWeapons = 0;
    float minRange = std::numeric_limits<float>::max();
    // Starts at the largest float so that the first area weapon always lowers it. Weapons reaching
    // 30 and 20 give 20, the distance within which both can reach.
    float maxRange = std::numeric_limits<float>::max();
};

Armament ArmamentOf(const GameEntity& ship) {
    Armament armament;
    // A ship without equipment gives zero counts and leaves both ranges at their starting values.
    if (!ship.hasShipEquipment()) {
        return armament;
    }
    for (const Ref<Weapon>& weapon : ship.shipEquipment().Weapons) {
        const WeaponData& data = *weapon->WeaponData;
        if (data.weaponType == WeaponType::Trail) {
            ++armament.trailWeapons;
        } else if (data.weaponType == WeaponType::Aoe || data.weaponType == WeaponType::Paoe) {
            ++armament.areaWeapons;
            armament.minRange = std::min(armament.minRange, data.MinRange);
            armament.maxRange = std::min(armament.maxRange, data.MaxRange);
        }
    }
    return armament;
}

void AddAreaBehaviour(GameEntity& ship, const AIShipComponent& mind, const std::string& statsId) {
    const Armament armament = ArmamentOf(ship);
    // A mismatch between movement type and weapons is reported, and the area component is still
    // added.
    if (armament.areaWeapons == 0) {
        ErrorReporting::RecordException("Invalid Data", "The AI Ship " + statsId +
                                                            " is configured as AiAOE on ZONE_OBJECT_STATS, but it "
                                                            "does not have any AOE or PAOE weapons");
    }
    ship.AddAIAOE({mind, armament.minRange, armament.maxRange});
}

}  // namespace

// A movement type that matches no branch, such as the player's, leaves the entity with no AI
// component, because the old one has already been removed.
void EntityFactory::ReplaceAIComponent(const Ref<GameEntity>& entity, const Ref<ZoneObjectStatsData>& stats) {
    const AIShipComponent* previous = GameUtils::GetAiShipComponent(entity);
    // Copied by value, since `previous` points at a component that is removed two lines below.
    AIShipComponent mind = previous ? *previous : AIShipComponent{};
    mind.ChangeState(AIShipState::ROAMING);
    GameUtils::RemoveAiShipComponent(entity);

    const std::string& movement = stats->movementType;
    if (movement == Constants::ZONE_OBJECT_AI_FIGHTER_MOVEMENT) {
        entity->AddAIFighter({mind});
    } else if (movement == Constants::ZONE_OBJECT_AI_AOE_MOVEMENT) {
        AddAreaBehaviour(*entity, mind, stats->statsId);
    } else if (movement == Constants::ZONE_OBJECT_AI_TRAIL_MOVEMENT) {
        entity->AddAITrail({mind});
    } else if (movement == Constants::ZONE_OBJECT_AI_HEALER_MOVEMENT) {
        entity->AddAIHealer({mind});
    } else if (movement == Constants::ZONE_OBJECT_AI_RAMMING_MOVEMENT) {
        entity->AddAIRamming({mind});
    } else if (movement == Constants::ZONE_OBJECT_AI_FLEE_MOVEMENT) {
        entity->AddAIFlee({mind});
    }
}

// Expects an entity without an AI component, as it adds one and removes none.
void EntityFactory::AddAIOpponentComponent(const Ref<GameEntity>& entity, Vector3 spawnPosition, bool isPvp) {
    const AIShipComponent mind{.currentState = AIShipState::ROAMING, .spawnPos = spawnPosition};
    if (!isPvp || !entity->hasShipEquipment()) {
        entity->AddAIFlee({mind});
        return;
    }

    const ShipEquipmentComponent& equipment = entity->shipEquipment();
    const Armament armament = ArmamentOf(*entity);
    // The order of the tests matters. Two pieces of armour mean ramming whatever the weapons are.
    // After that, 1 area and 2 trail weapons give trail, 2 and 2 give area, and 1 and 1 give
    // fighter.
    if (equipment.Armors.size() > 1 || equipment.Weapons.empty()) {
        entity->AddAIRammingOpponent({mind});
    } else if (armament.areaWeapons < armament.trailWeapons) {
        entity->AddAITrailOpponent({mind});
    } else if (armament.areaWeapons >= 2) {
        entity->AddAIAOEOpponent({mind, armament.minRange, armament.maxRange});
    } else {
        entity->AddAIFighterOpponent({mind});
    }
}

}  // namespace brinehold
