#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class Node;
class ReloadSlotHUD;
struct RuntimePlayerData;
class SpriteAtlasService;
struct Sprite;

/// What the bars over ships share: the resistance icon of a ship's first armour, the headings of arrows and pins, and
/// the row of reload gauges, one per gun.
namespace ShipHudRules {

/// The icon of the specialty and kind of the entity's first armour; none without armour.
Ref<Sprite> ResistanceIcon(const SpriteAtlasService& atlas, const GameEntity& entity);
/// The rotation about the view axis that turns an arrow resting along `rest` toward `direction` on the water.
float HeadingAngle(Vector3 rest, Vector3 direction);
/// Brings the row of gauges to one per gun and shows each gun's reload. Needs ship equipment.
void UpdateReloadSlots(DataProviderSystem& data, const GameEntity& entity, const Handle<Node>& parent,
                       std::vector<Handle<ReloadSlotHUD>>& slots);
void BuildReloadSlots(DataProviderSystem& data, const GameEntity& entity, const Handle<Node>& parent,
                      std::vector<Handle<ReloadSlotHUD>>& slots);
void DestroyWeaponSlots(std::vector<Handle<ReloadSlotHUD>>& slots);
/// Shows the first gun of the entity in the gauge, when it has a gun.
void UpdateFirstWeapon(const GameEntity& entity, const Handle<ReloadSlotHUD>& slot);
bool HasWeapon(const GameEntity& entity);
/// Health as a share of the maximum; 0 without either.
float HpFraction(const GameEntity& entity);
/// The name that a fort goes by over a battle: a stronghold's keep that of the stronghold whose battle is fought, any
/// other fort that of the island whose arena it stands in. Empty for a keep whose stronghold is not known.
std::string FortName(DataProviderSystem& data, const RuntimePlayerData& player, const GameEntity& fort);
/// Another player's health, over the boosted maximum that their hit points count against; 0 without either.
float OpponentHpFraction(const GameEntity& entity);

}  // namespace ShipHudRules

}  // namespace brinehold
