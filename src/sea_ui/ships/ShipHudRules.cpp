/*
 * Turns the components of a ship or fort entity into what a HUD over it draws: an icon, a heading,
 * a name, a health share and a row of reload gauges. The functions hold no state, and a component
 * is tested for before it is read, so an entity without it gives null, zero or no change. The
 * gauge row lives in the caller's vector; UpdateReloadSlots has it rebuilt when its length differs
 * from the number of guns, then passes on the reload times.
 */
#include "sea_ui/ships/ShipHudRules.h"

#include <algorithm>
#include <cmath>

#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"
#include "sea/combat/Equipment.h"
#include "sea_ui/ships/ReloadSlotHUD.h"

namespace brinehold::ShipHudRules {
namespace {

// Below this a direction has no heading.
constexpr float NearZero = 1e-5F;

}  // namespace

Ref<Sprite> ResistanceIcon(const SpriteAtlasService& atlas, const GameEntity& entity) {
    if (!entity.hasShipEquipment() || entity.shipEquipment().Armors.empty()) {
        return nullptr;
    }
    const Ref<Armor>& armour = entity.shipEquipment().Armors.front();
    return armour && armour->EquipmentData ? atlas.GetEquipmentRpsTypeIcon(*armour->EquipmentData) : nullptr;
}

// The sign comes from the y part of the cross product and is then flipped. With rest (0, 0, -1)
// and direction (1, 0, 0) that y is -1, so the result is a positive quarter turn.
float HeadingAngle(Vector3 rest, Vector3 direction) {
    if (direction.SqrMagnitude() < NearZero || rest.SqrMagnitude() < NearZero) {
        return 0;
    }
    const float angle = Vector3::Angle(rest, direction);
    const bool positive = Vector3::Cross(rest, direction).y >= 0;
    return -(positive ? angle : -angle);
}

std::string FortName(DataProviderSystem& data, const RuntimePlayerData& player, const GameEntity& fort) {
    if (!fort.isStronghold()) {
        return Localization::Translate("Islands/" + player.currentIslandLevelId);
    }
    std::string strongholdId;
    // The player record holds the battle but not its stronghold, so the stronghold is found by
    // searching the lists of played battles. The enter panel adds the battle to its list before
    // loading the level, so a first attempt is found too.
    for (const auto& [stronghold, battles] : player.playedStrongholdDifficulties) {
        if (std::ranges::find(battles, player.currentStrongholdBattleId) != battles.end()) {
            strongholdId = stronghold;
            break;
        }
    }
    return data.GetStrongholdData(strongholdId) ? Localization::Translate("Forts/" + strongholdId) : std::string();
}

bool HasWeapon(const GameEntity& entity) {
    return entity.hasShipEquipment() && !entity.shipEquipment().Weapons.empty();
}

float HpFraction(const GameEntity& entity) {
    // The test on MaxHp also keeps the division below from a zero divisor.
    if (!entity.hasZoneObjectStats() || entity.zoneObjectStats().MaxHp <= 0) {
        return 0;
    }
    return entity.zoneObjectStats().Hp / entity.zoneObjectStats().MaxHp;
}

float OpponentHpFraction(const GameEntity& entity) {
    if (!entity.hasOpponent() || !entity.hasZoneObjectStats()) {
        return 0;
    }
    const float maximum = entity.opponent().GetShipMaxBoostedHp();
    return maximum > 0 ? entity.zoneObjectStats().Hp / maximum : 0;
}

void DestroyWeaponSlots(std::vector<Handle<ReloadSlotHUD>>& slots) {
    GameUtils::ReleaseComponents(slots);
}

void BuildReloadSlots(DataProviderSystem& data, const GameEntity& entity, const Handle<Node>& parent,
                      std::vector<Handle<ReloadSlotHUD>>& slots) {
    if (!entity.hasShipEquipment()) {
        return;
    }
    DestroyWeaponSlots(slots);
    for (std::size_t index = 0; index < entity.shipEquipment().Weapons.size(); ++index) {
        const Handle<Node> view = GameUtils::CreateComponent(data, Constants::TEMPLATE_RELOAD_SLOT_COMPONENT, parent);
        // A gauge that could not be made still takes its place as null. Gauge and gun are paired
        // by index, and a shorter row would be rebuilt at the next update.
        slots.push_back(view ? view->GetScript<ReloadSlotHUD>() : nullptr);
    }
}

void UpdateReloadSlots(DataProviderSystem& data, const GameEntity& entity, const Handle<Node>& parent,
                       std::vector<Handle<ReloadSlotHUD>>& slots) {
    if (!entity.hasShipEquipment()) {
        return;
    }
    const auto& weapons = entity.shipEquipment().Weapons;
    if (weapons.size() != slots.size()) {
        BuildReloadSlots(data, entity, parent, slots);
    }
    for (std::size_t index = 0; index < weapons.size() && index < slots.size(); ++index) {
        const Ref<Weapon>& weapon = weapons.at(index);
        if (slots.at(index) && weapon && weapon->WeaponData) {
            slots.at(index)->UpdateReloadSlot(weapon->CurrentReloadTime + weapon->CurrentAoeIndicatorTime,
                                              weapon->WeaponData->reloadTime);
        }
    }
}

void UpdateFirstWeapon(const GameEntity& entity, const Handle<ReloadSlotHUD>& slot) {
    if (!HasWeapon(entity) || !slot) {
        return;
    }
    const Ref<Weapon>& weapon = entity.shipEquipment().Weapons.front();
    if (weapon && weapon->WeaponData) {
        slot->UpdateReloadSlot(weapon->CurrentReloadTime + weapon->CurrentAoeIndicatorTime,
                               weapon->WeaponData->reloadTime);
    }
}

}  // namespace brinehold::ShipHudRules
