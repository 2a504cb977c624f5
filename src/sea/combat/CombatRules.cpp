/*
 * Works out the numbers and relations that a hit needs, without keeping any state of its own.
 * Group lists settle who may harm whom, and the armour pieces of a ship are summed into one
 * resistance and one reflected share, with boosts looked up first for the ship that wears them.
 * The remaining functions turn a result into something noticed elsewhere: armour effects, the
 * event for changed hit points, a task type or a floating figure. Apart from the effects, which
 * create and destroy entities and may add a component to the defender, nothing here changes the
 * ships passed in.
 */
#include "sea/combat/CombatRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/utils/ExtensionMethods.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/presentation/VFXData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/ship/CombatFigures.h"
#include "entities/GameEntity.h"
#include "entities/components/CombatComponents.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/OpponentComponent.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/core/Format.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "sea/combat/Equipment.h"
#include "sea/combat/HpChangedEvent.h"

namespace brinehold::CombatRules {
namespace {

// The boost is chosen by the armour's own specialty, not by that of the hit; the caller weighs the
// match between the two afterwards. The difficulty multiplier applies with or without boosts.
float BoostedResistance(const Armor& armor, const IBattleableShip* boosts) {
    if (!boosts) {
        return armor.BaseResistance * armor.ArmorDifficultyMultiplier;
    }
    return CombatFigures::BoostedResistance(armor.BaseResistance, armor.EquipmentData->specialty, *boosts) *
           armor.ArmorDifficultyMultiplier;
}

}  // namespace

bool HasGroups(const GameEntity& entity) {
    return entity.hasZoneObjectStats() && !entity.zoneObjectStats().GroupId.empty();
}

bool SharesGroup(const GameEntity& a, const GameEntity& b) {
    if (!HasGroups(a) || !HasGroups(b)) {
        return false;
    }
    const std::vector<std::string>& theirs = b.zoneObjectStats().GroupId;
    return std::ranges::any_of(a.zoneObjectStats().GroupId,
                               [&](const std::string& group) { return ExtensionMethods::Contains(theirs, group); });
}

bool AreFriends(const GameEntity& a, const GameEntity& b) {
    return SharesGroup(a, b);
}

// This is not the opposite of AreFriends: an object without groups is neither friend nor foe to
// anything. Lists {a, b} and {b, c} make friends, {a} and {c} make foes.
bool AreFoes(const GameEntity& a, const GameEntity& b) {
    return HasGroups(a) && HasGroups(b) && !SharesGroup(a, b);
}

// The answer points into the record or the ship's own component, so it must not be kept longer
// than they live. Null means no boosts, and the functions that take boosts here accept it.
const IBattleableShip* BoostsOf(const GameEntity& ship, const RuntimeShipData& playerShip) {
    if (ship.isPlayer()) {
        return &playerShip;
    }
    return ship.hasOpponent() ? &ship.opponent() : nullptr;
}

float BoostedDamage(float damage, EquipmentSpecialtyType specialty, const IBattleableShip* boosts) {
    return boosts ? CombatFigures::BoostedDamage(damage, specialty, *boosts) : damage;
}

float ResistanceSum(const GameEntity& defender, EquipmentSpecialtyType specialty, const RuntimeShipData& playerShip) {
    if (!defender.hasShipEquipment()) {
        return 0;
    }
    const IBattleableShip* boosts = BoostsOf(defender, playerShip);
    float sum = 0;
    // Every piece counts, also against a foreign specialty, only with another factor. Resistances
    // of 10 at factor 1 and 20 at factor 0.25 add up to 15. The sum has no upper limit here.
    for (const Ref<Armor>& armor : defender.shipEquipment().Armors) {
        const bool same = armor->EquipmentData->specialty == specialty;
        const float factor = same ? armor->ArmorData->sameSpecialtyFactor : armor->ArmorData->differentSpecialtyFactor;
        sum += factor * BoostedResistance(*armor, boosts);
    }
    return sum;
}

float ReflectShare(const GameEntity& defender) {
    if (!defender.hasShipEquipment()) {
        return 0;
    }
    // Shares add up without a cap: pieces of 0.1 and 0.2 send back 0.3 of the hit.
    float share = 0;
    for (const Ref<Armor>& armor : defender.shipEquipment().Armors) {
        share += armor->ArmorData->reflectDamage;
    }
    return share;
}

void ShowResistanceEffects(const Ref<GameEntity>& defender, EquipmentSpecialtyType specialty, Vector3 hitPosition,
                           EntityFactory& factory, DataProviderSystem& dataProvider) {
    if (!defender->isEnabled() || !defender->hasShipEquipment()) {
        return;
    }
    // A copy, so that the loop keeps its own list and its own references to the armour while
    // effects are created on the defender.
    const std::vector<Ref<Armor>> armors = defender->shipEquipment().Armors;
    for (const Ref<Armor>& armor : armors) {
        if (armor->EquipmentData->specialty != specialty || armor->ArmorData->resistVFX.empty()) {
            continue;
        }
        const Ref<VFXData> record = dataProvider.GetVFXData(armor->ArmorData->resistVFX);
        if (!record) {
            continue;
        }
        // Effects that are not unique may pile up, one for each hit, and are not remembered or
        // turned.
        if (!record->isUniqueOnTrigger) {
            factory.CreateVFX(record, defender->position(), defender);
            continue;
        }
        // The component must exist before the map inside it is looked up.
        if (!defender->hasVFXReferences()) {
            defender->AddVFXReferences({});
        }
        auto& references = defender->vFXReferences().vfxReferences;
        // A unique effect is replaced, not stacked: the one still running under the same record id
        // goes first. One that has already ended is left alone.
        if (const auto old = references.find(record->id);
            old != references.end() && old->second && old->second->isEnabled()) {
            old->second->Destroy();
        }
        const Ref<GameEntity> effect = factory.CreateVFX(record, defender->position(), defender);
        // Stored before the check below, so the entry for the old effect is overwritten even when
        // no new one came about.
        references[record->id] = effect;
        if (!effect || !effect->hasView()) {
            continue;
        }
        // The effect faces away from the point of impact. Dropping the height leaves a turn about
        // the vertical axis alone, and a direction straight along Forward gives 0 degrees.
        Vector3 away = defender->position() - hitPosition;
        away.y = 0;
        // Our particles take their start rotation in degrees.
        const float degrees = Vector3::SignedAngle(away, Vector3::Forward, Vector3::Down);
        for (const Handle<ParticleSystem>& particles : effect->viewObject()->GetScriptsInChildren<ParticleSystem>()) {
            particles->startRotation = Vector2{degrees, degrees};
        }
    }
}

void SendHpChanged(bool isPlayer, float amount, float total) {
    EventDispatcherService<HpChangedEvent>::Dispatch(
        Constants::EVENT_ENTITY_HP_CHANGED, {.isPlayer = isPlayer, .hpChangeAmount = amount, .newHpTotal = total});
}

// The specialty's numeric value is the index, so each array must keep the order pierce, blast,
// impact: value 1 with DefeatFort gives DefeatFortBlast. A value outside 0 to 2 makes at() throw.
TaskType TaskFor(SpecialtyTask task, EquipmentSpecialtyType specialty) {
    using enum TaskType;
    const int index = static_cast<int>(specialty);
    switch (task) {
        case SpecialtyTask::DoDamage:
            return std::array{DoDamageWithPierce, DoDamageWithBlast, DoDamageWithImpact}.at(index);
        case SpecialtyTask::DoPvpDamage:
            return std::array{DoPvpDamageWithPierce, DoPvpDamageWithBlast, DoPvpDamageWithImpact}.at(index);
        case SpecialtyTask::ResistDamage:
            return std::array{ResistDamageWithPierce, ResistDamageWithBlast, ResistDamageWithImpact}.at(index);
        case SpecialtyTask::DestroyShips:
            return std::array{DestroyShipsPierce, DestroyShipsBlast, DestroyShipsImpact}.at(index);
        case SpecialtyTask::DefeatFort:
            return std::array{DefeatFortPierce, DefeatFortBlast, DefeatFortImpact}.at(index);
    }
    // Reached only by a task value outside the enumeration, since each named one returns above.
    return DoDamageWithPierce;
}

// Rounds up, so a ship with a remainder of 0.2 still counts as having 1 point, and only 0 or less
// counts as none.
float WholeHp(float hp) {
    return std::ceil(hp);
}

namespace {

// The test is made on the formatted text, so it agrees with what the player would read: 0.3 gives
// an empty string, 12 gives a line break and "-12". The sign is put in front as it is, so amounts
// should not be negative.
std::string SignedFigure(const char* sign, float amount) {
    const std::string figure = FormatNumber(amount, "F0");
    return figure == "0" ? std::string() : "\n" + (sign + figure);
}

}  // namespace

std::string LossText(float amount) {
    return SignedFigure("-", amount);
}

std::string GainText(float amount) {
    return SignedFigure("+", amount);
}

}  // namespace brinehold::CombatRules
