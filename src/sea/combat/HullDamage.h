#pragma once

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/core/Ref.h"

namespace brinehold {

class EntityFactory;
class FactoryGUI;
class GameEntity;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class TutorialService;
struct ZoneCounters;

/// What a hit does to hit points, whether a shot or a ram dealt it: the player's ship and its record lose them
/// alike, the battle's tallies count them, and an opponent's life steal turns them into its own.
namespace HullDamage {

/// The battle's tallies of damage dealt and taken.
ZoneCounters& Tally();
bool IsZoneBoss(const Ref<GameEntity>& entity);

/// Counts the share of a hit that the defender's armour sent back at the attacker: dealt when the player's ship
/// defended, taken otherwise.
void TallyReflect(const Ref<GameEntity>& attacker, const Ref<GameEntity>& defender, float reflect);

/// Takes a hit of that specialty off the player's ship and its record, announces the change and counts it, a sinking
/// too. The tutorial never sinks the ship: it leaves it 2 hit points. Answers the damage that was dealt in the end.
float HitPlayerShip(GameEntity& ship, const Ref<GameEntity>& attacker, EquipmentSpecialtyType specialty, float damage,
                    float resisted, TutorialService& tutorial, RuntimeShipDataService& ships,
                    RuntimePlayerDataService& players);

/// An opponent's ship heals by its life steal's share of the damage it dealt, up to its boosted maximum; answers the
/// whole hit points gained.
float StealLifeForOpponent(GameEntity& opponent, float damage, EntityFactory& entityFactory, FactoryGUI& factoryGUI);

}  // namespace HullDamage

}  // namespace brinehold
