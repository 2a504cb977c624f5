#pragma once

#include <string>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/TaskType.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GameEntity;
struct IBattleableShip;
struct RuntimeShipData;

/// The rules that shots and rams share: who is friend or foe, how armour and boosts weigh, and how a change of hit
/// points is announced. Friends are sea objects whose group lists share a group.
namespace CombatRules {

/// "Left" and "right" of a floating text, in world units along x.
inline constexpr float TextOffset = 1;

/// Both have a group list, and the two share at least one group.
bool AreFriends(const GameEntity& a, const GameEntity& b);
/// Both have a group list, and the two share none.
bool AreFoes(const GameEntity& a, const GameEntity& b);
/// Whether the lists share a group; a missing list (no stats, or an empty one) shares none.
bool SharesGroup(const GameEntity& a, const GameEntity& b);
bool HasGroups(const GameEntity& entity);

/// The boosts that a ship's crew, figurehead and parts give: the record of the player's ship, or an opponent's
/// figures. Any other ship has none.
const IBattleableShip* BoostsOf(const GameEntity& ship, const RuntimeShipData& playerShip);

/// One shot's damage after the shooter's boosts.
float BoostedDamage(float damage, EquipmentSpecialtyType specialty, const IBattleableShip* boosts);

/// How much of a hit of that specialty the object's armour takes away, before the weapon's reload scales it.
float ResistanceSum(const GameEntity& defender, EquipmentSpecialtyType specialty, const RuntimeShipData& playerShip);

/// The share of a hit that the object's armour sends back.
float ReflectShare(const GameEntity& defender);

/// The armour's sparks where a hit of its own specialty strikes.
void ShowResistanceEffects(const Ref<GameEntity>& defender, EquipmentSpecialtyType specialty, Vector3 hitPosition,
                           EntityFactory& factory, DataProviderSystem& dataProvider);

void SendHpChanged(bool isPlayer, float amount, float total);

/// The task of a specialty's damage, resistance or sinking, such as `DoDamageWithBlast`.
enum class SpecialtyTask { DoDamage, DoPvpDamage, ResistDamage, DestroyShips, DefeatFort };
TaskType TaskFor(SpecialtyTask task, EquipmentSpecialtyType specialty);

/// The whole hit points that are left, for the arithmetic of a hit.
float WholeHp(float hp);

/// The figure of a hit: a line break, a minus and the amount without decimals, as the hull's points show. Empty for an
/// amount that rounds to nothing, such as a small share sent back by spiked armour: no point that shows was taken, and
/// no figure floats up.
std::string LossText(float amount);
std::string GainText(float amount);

}  // namespace CombatRules

}  // namespace brinehold
