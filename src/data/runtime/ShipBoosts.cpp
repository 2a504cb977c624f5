/*
 * Works out the boosts held in the ship record: the fusion bonus and skills of each active crew
 * member, then the active figurehead, then a new strength rating. Each skill is sent by its type
 * to one of the Add methods, which hold percentages to the cap of a crew skill and let flat values
 * add up freely. All of them add to what the record already holds, so a full recalculation has to
 * begin with ResetShipBoosts.
 */
#include <algorithm>
#include <limits>

#include "analytics/AnalyticTracker.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "island/crew/CrewService.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold {
namespace {

// Lets the flat boosts share AddShipEquipmentBoost with the capped ones: the minimum of a sum and
// the largest finite float is the sum itself.
constexpr float NoCap = std::numeric_limits<float>::max();

/// What goes with each kind of damage.
struct SpecialtyTraits {
    // The caps of these two skills limit the percentage boosts for this specialty, damageSkill for
    // weapons and resistSkill for armour.
    CrewSkillType damageSkill;
    CrewSkillType resistSkill;
    // Dispatched together with the general figurehead task when a figurehead of this specialty is
    // announced.
    TaskType figureheadTask;
};

SpecialtyTraits TraitsOf(EquipmentSpecialtyType specialty) {
    switch (specialty) {
        case EquipmentSpecialtyType::Pierce:
            return {CrewSkillType::PierceDamage, CrewSkillType::PierceResist, TaskType::HaveEquippedPierceFigurehead};
        case EquipmentSpecialtyType::Blast:
            return {CrewSkillType::BlastDamage, CrewSkillType::BlastResist, TaskType::HaveEquippedBlastFigurehead};
        case EquipmentSpecialtyType::Impact:
            return {CrewSkillType::ImpactDamage, CrewSkillType::ImpactResist, TaskType::HaveEquippedImpactFigurehead};
    }
    // Reached only by a value that matches none of the cases, which is why the message gives it as
    // a number.
    throw ArgumentError(Format("equipmentSpecialty is out of range: {0}", static_cast<int>(specialty)));
}

// The percentage applies to the base alone and not to the flat part: base 10, flat 2 and
// percentage 0.5 give 10 + 2 + 5 = 17, not 18.
float BoostedFromBase(float base, float flat, float percentage) {
    return base + flat + base * percentage;
}

}  // namespace

// The type does not change which boosts are counted. It decides whether the figurehead's tasks are
// announced, and it is passed on to the analytics.
void RuntimeShipDataService::UpdateShipBoosts(ShipBoostUpdateType type) {
    ResetShipBoosts();
    for (const auto& member : runtimeCrewDataService->GetRuntimeCrewData()->activeCrewMembers) {
        AddCrewMemberBoosts(*member);
    }
    // The figurehead has to follow the crew. With a cap of 0.5, a crew at 0.5 and then a
    // figurehead of 0.2 make 0.7; the other way round, the next capped crew boost would cut the
    // sum back to 0.5.
    if (const Ref<RuntimeShipEquipmentData> figurehead = GetRuntimeShipData()->ActiveFigurehead) {
        AddFigureheadBoosts(figurehead->Id, type == ShipBoostUpdateType::FigureheadAdded);
    }
    // Rated once all boosts are in, and before the tracker is called, so that the record is
    // complete by then.
    UpdateShipStrength();
    AnalyticTracker::TrackShipBoosts(type);
}

// Clears the boosts only. Base values such as MaxTurnSpeed stay, and so does the last strength
// rating until UpdateShipStrength runs. A boost field left out here would grow with every
// recalculation.
void RuntimeShipDataService::ResetShipBoosts() {
    RuntimeShipData& ship = *GetRuntimeShipData();
    ship.HpFlatBoost = 0;
    ship.HpPercentageBoost = 0;
    ship.SpeedFlatBoost = 0;
    ship.SpeedPercentageBoost = 0;
    ship.AccelerationFlatBoost = 0;
    ship.AccelerationPercentageBoost = 0;
    ship.TurnSpeedFlatBoost = 0;
    ship.TurnSpeedPercentageBoost = 0;
    ship.TurnAccelerationFlatBoost = 0;
    ship.TurnAccelerationPercentageBoost = 0;
    ship.ArmorFlatBoost = 0;
    ship.ArmorPercentageBoost = 0;
    ship.WeaponFlatBoost = 0;
    ship.WeaponPercentageBoost = 0;
    ship.LifeStealFlatBoost = 0;
    ship.LifeStealPercentageBoost = 0;
    ship.ReloadTimeFlatBoost = 0;
    ship.ReloadTimePercentageBoost = 0;
    // Each map is replaced as a whole, so afterwards it holds exactly the three specialties, each
    // at 0.
    for (auto* boosts : {&ship.ArmorsTypeFlatBoost, &ship.ArmorsTypePercentageBoost, &ship.WeaponsTypeFlatBoost,
                         &ship.WeaponsTypePercentageBoost}) {
        *boosts = {{EquipmentSpecialtyType::Pierce, 0},
                   {EquipmentSpecialtyType::Blast, 0},
                   {EquipmentSpecialtyType::Impact, 0}};
    }
}

// A member without a crew row or a fusion row adds nothing, not even its skills, while the rest of
// the crew still counts. A missing skill row costs the member that one skill.
void RuntimeShipDataService::AddCrewMemberBoosts(const RuntimePlayerCrewMemberData& member) {
    const auto row = ExpectRow(dataProviderSystem->GetCrewMemberData(member.id), "crew member", member.id);
    if (!row) {
        return;
    }
    // Fusion rows are looked up by a whole number of stars, so the level is rounded first.
    const int stars = Numbers::RoundToInt(row->starLevel);
    const auto fusion =
        ExpectRow(dataProviderSystem->GetCrewFusionDataByStarLevel(stars), "fusion for star level", ToText(stars));
    if (!fusion) {
        return;
    }
    // The level is widened to 64 bits before the multiplication, so that an integer product cannot
    // overflow an int. Fusion level 3 with a bonus of 50 gives 150 HP, and level 0 gives none.
    AddShipHpFlatBoost(static_cast<float>(std::int64_t{member.fusionLevel} * fusion->bonusHpFlat));
    for (const std::string& skillId : member.skills) {
        if (const auto skill = ExpectRow(dataProviderSystem->GetCrewSkill(skillId), "crew skill", skillId)) {
            AddSkillBoost(*skill, *fusion, member.fusionLevel);
        }
    }
}

// Chooses which fusion bonus strengthens the skill and which boost receives the result. The three
// typed damages share bonusTypeDamage and the three typed resists share bonusTypeResist; only the
// specialty passed on differs. The skill's own isPercentage flag then decides between the
// percentage and the flat boost.
void RuntimeShipDataService::AddSkillBoost(const CrewSkillData& skill, const CrewFusionData& fusion, int fusionLevel) {
    using enum EquipmentSpecialtyType;
    // Base value and fusion level are the same in every case, so a case has to name only its
    // bonus.
    const auto buffed = [&](float bonus) { return CrewService::CalculateBuffedValue(skill.value, bonus, fusionLevel); };
    switch (skill.type) {
        case CrewSkillType::Damage:
            return AddShipWeaponBoost(buffed(fusion.bonusGlobalDamage), skill.isPercentage);
        case CrewSkillType::Resist:
            return AddShipArmorBoost(buffed(fusion.bonusGlobalResist), skill.isPercentage);
        case CrewSkillType::Reload:
            return AddShipReloadTimeBoost(buffed(fusion.bonusReloadTime), skill.isPercentage);
        case CrewSkillType::PierceDamage:
            return AddShipWeaponBoost(Pierce, buffed(fusion.bonusTypeDamage), skill.isPercentage);
        case CrewSkillType::BlastDamage:
            return AddShipWeaponBoost(Blast, buffed(fusion.bonusTypeDamage), skill.isPercentage);
        case CrewSkillType::ImpactDamage:
            return AddShipWeaponBoost(Impact, buffed(fusion.bonusTypeDamage), skill.isPercentage);
        case CrewSkillType::PierceResist:
            return AddShipArmorBoost(Pierce, buffed(fusion.bonusTypeResist), skill.isPercentage);
        case CrewSkillType::BlastResist:
            return AddShipArmorBoost(Blast, buffed(fusion.bonusTypeResist), skill.isPercentage);
        case CrewSkillType::ImpactResist:
            return AddShipArmorBoost(Impact, buffed(fusion.bonusTypeResist), skill.isPercentage);
        case CrewSkillType::Hp:
            return AddShipHpBoost(buffed(fusion.bonusHpPercent), skill.isPercentage);
        case CrewSkillType::LifeSteal:
            return AddShipLifeStealBoost(buffed(fusion.lifeSteal), skill.isPercentage);
        // Raises the speed boost alone. Acceleration and turning have Add methods of their own,
        // which no case here calls.
        case CrewSkillType::MovementSpeed:
            return AddShipSpeedBoost(buffed(fusion.shipMovementSpeed), skill.isPercentage);
    }
    // Every case above returns, so only a type outside the list gets here. The exception also ends
    // the recalculation, leaving the boosts added so far in the record.
    throw ArgumentError(Format("The type of crew skill \"{0}\" is out of range.", skill.id));
}

// A figurehead comes on top of the crew's capped boosts. Its table is in per cent.
void RuntimeShipDataService::AddFigureheadBoosts(const std::string& figureheadId, bool announce) {
    // Without a row the crew's boosts stand as they are, and no task is announced.
    const auto row = ExpectRow(dataProviderSystem->GetFigureheadData(figureheadId), "figurehead", figureheadId);
    if (!row) {
        return;
    }
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    // Added straight to the map, without asking for PercentageCap. A table value of 100 adds 1.0,
    // on top of a crew sum that may already be at its cap.
    ship->ArmorsTypePercentageBoost[row->specialty] += row->bonusResistance / 100;
    ship->WeaponsTypePercentageBoost[row->specialty] += row->bonusDamage / 100;
    // True only for FigureheadAdded, so a recalculation for another reason, such as a change of
    // crew, does not dispatch the tasks again.
    if (announce) {
        TaskEvents::Dispatch(TaskType::HaveEquippedFigurehead, figureheadId);
        TaskEvents::Dispatch(TraitsOf(row->specialty).figureheadTask, figureheadId);
    }
}

// HP and speed use the formulas of the strength service and not BoostedFromBase, so a change to
// that helper does not reach them.
float RuntimeShipDataService::GetShipMaxBoostedHp() {
    return RuntimeShipStrengthDataService::CalculateShipMaxBoostedHp(*GetRuntimeShipData());
}

float RuntimeShipDataService::GetShipMaxBoostedSpeed() {
    return RuntimeShipStrengthDataService::CalculateShipMaxBoostedSpeed(*GetRuntimeShipData());
}

float RuntimeShipDataService::GetShipMaxBoostedAcceleration() {
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    // MaxAcceleration serves as the unboosted base here, so the result can be higher than it.
    return BoostedFromBase(ship->MaxAcceleration, ship->AccelerationFlatBoost, ship->AccelerationPercentageBoost);
}

float RuntimeShipDataService::GetShipMaxBoostedTurnSpeed() {
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    return BoostedFromBase(ship->MaxTurnSpeed, ship->TurnSpeedFlatBoost, ship->TurnSpeedPercentageBoost);
}

float RuntimeShipDataService::GetShipMaxBoostedTurnAcceleration() {
    const Ref<RuntimeShipData> ship = GetRuntimeShipData();
    return BoostedFromBase(ship->MaxTurnAcceleration, ship->TurnAccelerationFlatBoost,
                           ship->TurnAccelerationPercentageBoost);
}

// The flag sets the unit of the value: 0.1 means a tenth with isPercentage and 0.1 points without
// it. The same holds for the other Add methods that take the flag.
void RuntimeShipDataService::AddShipHpBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipHpPercentageBoost(value) : AddShipHpFlatBoost(value);
}

void RuntimeShipDataService::AddShipHpPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->HpPercentageBoost, value, CrewSkillType::Hp);
}

void RuntimeShipDataService::AddShipHpFlatBoost(float value) {
    GetRuntimeShipData()->HpFlatBoost += value;
}

void RuntimeShipDataService::AddShipSpeedBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipSpeedPercentageBoost(value) : AddShipSpeedFlatBoost(value);
}

void RuntimeShipDataService::AddShipSpeedPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->SpeedPercentageBoost, value, CrewSkillType::MovementSpeed);
}

void RuntimeShipDataService::AddShipSpeedFlatBoost(float value) {
    GetRuntimeShipData()->SpeedFlatBoost += value;
}

void RuntimeShipDataService::AddShipAccelerationBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipAccelerationPercentageBoost(value) : AddShipAccelerationFlatBoost(value);
}

// Acceleration, turn speed and turn acceleration borrow the cap of MovementSpeed, having no crew
// skill of their own here. Each has its own sum, so each can reach that cap separately.
void RuntimeShipDataService::AddShipAccelerationPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->AccelerationPercentageBoost, value, CrewSkillType::MovementSpeed);
}

void RuntimeShipDataService::AddShipAccelerationFlatBoost(float value) {
    GetRuntimeShipData()->AccelerationFlatBoost += value;
}

void RuntimeShipDataService::AddShipTurnSpeedBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipTurnSpeedPercentageBoost(value) : AddShipTurnSpeedFlatBoost(value);
}

void RuntimeShipDataService::AddShipTurnSpeedPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->TurnSpeedPercentageBoost, value, CrewSkillType::MovementSpeed);
}

void RuntimeShipDataService::AddShipTurnSpeedFlatBoost(float value) {
    GetRuntimeShipData()->TurnSpeedFlatBoost += value;
}

void RuntimeShipDataService::AddShipTurnAccelerationBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipTurnAccelerationPercentageBoost(value) : AddShipTurnAccelerationFlatBoost(value);
}

void RuntimeShipDataService::AddShipTurnAccelerationPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->TurnAccelerationPercentageBoost, value, CrewSkillType::MovementSpeed);
}

void RuntimeShipDataService::AddShipTurnAccelerationFlatBoost(float value) {
    GetRuntimeShipData()->TurnAccelerationFlatBoost += value;
}

void RuntimeShipDataService::AddShipArmorBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipArmorPercentageBoost(value) : AddShipArmorFlatBoost(value);
}

// The general armour boost is kept apart from the boosts by specialty. It has its own sum and the
// cap of the general Resist skill, so filling one leaves room in the other.
void RuntimeShipDataService::AddShipArmorPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->ArmorPercentageBoost, value, CrewSkillType::Resist);
}

void RuntimeShipDataService::AddShipArmorFlatBoost(float value) {
    GetRuntimeShipData()->ArmorFlatBoost += value;
}

void RuntimeShipDataService::AddShipWeaponBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipWeaponPercentageBoost(value) : AddShipWeaponFlatBoost(value);
}

void RuntimeShipDataService::AddShipWeaponPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->WeaponPercentageBoost, value, CrewSkillType::Damage);
}

void RuntimeShipDataService::AddShipWeaponFlatBoost(float value) {
    GetRuntimeShipData()->WeaponFlatBoost += value;
}

void RuntimeShipDataService::AddShipLifeStealBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipLifeStealPercentageBoost(value) : AddShipLifeStealFlatBoost(value);
}

void RuntimeShipDataService::AddShipLifeStealPercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->LifeStealPercentageBoost, value, CrewSkillType::LifeSteal);
}

void RuntimeShipDataService::AddShipLifeStealFlatBoost(float value) {
    GetRuntimeShipData()->LifeStealFlatBoost += value;
}

void RuntimeShipDataService::AddShipReloadTimeBoost(float value, bool isPercentage) {
    return isPercentage ? AddShipReloadTimePercentageBoost(value) : AddShipReloadTimeFlatBoost(value);
}

void RuntimeShipDataService::AddShipReloadTimePercentageBoost(float value) {
    AddCapped(GetRuntimeShipData()->ReloadTimePercentageBoost, value, CrewSkillType::Reload);
}

void RuntimeShipDataService::AddShipReloadTimeFlatBoost(float value) {
    GetRuntimeShipData()->ReloadTimeFlatBoost += value;
}

void RuntimeShipDataService::AddShipArmorBoost(EquipmentSpecialtyType specialty, float value, bool isPercentage) {
    return isPercentage ? AddShipArmorPercentageBoost(specialty, value) : AddShipArmorFlatBoost(specialty, value);
}

// TraitsOf throws on an unknown specialty before the map is touched, so a bad value cannot add a
// key to it.
void RuntimeShipDataService::AddShipArmorPercentageBoost(EquipmentSpecialtyType specialty, float value) {
    const float cap = PercentageCap(TraitsOf(specialty).resistSkill);
    AddShipEquipmentBoost(GetRuntimeShipData()->ArmorsTypePercentageBoost, specialty, value, cap);
}

void RuntimeShipDataService::AddShipArmorFlatBoost(EquipmentSpecialtyType specialty, float value) {
    AddShipEquipmentBoost(GetRuntimeShipData()->ArmorsTypeFlatBoost, specialty, value, NoCap);
}

void RuntimeShipDataService::AddShipWeaponBoost(EquipmentSpecialtyType specialty, float value, bool isPercentage) {
    return isPercentage ? AddShipWeaponPercentageBoost(specialty, value) : AddShipWeaponFlatBoost(specialty, value);
}

// Weapons are limited by the damage skill of the specialty, where armour takes the resist skill.
void RuntimeShipDataService::AddShipWeaponPercentageBoost(EquipmentSpecialtyType specialty, float value) {
    const float cap = PercentageCap(TraitsOf(specialty).damageSkill);
    AddShipEquipmentBoost(GetRuntimeShipData()->WeaponsTypePercentageBoost, specialty, value, cap);
}

void RuntimeShipDataService::AddShipWeaponFlatBoost(EquipmentSpecialtyType specialty, float value) {
    AddShipEquipmentBoost(GetRuntimeShipData()->WeaponsTypeFlatBoost, specialty, value, NoCap);
}

// Works on whichever map the caller passes and reads nothing from the service, so it serves armour
// and weapons, flat and percentage alike.
void RuntimeShipDataService::AddShipEquipmentBoost(OrderedMap<EquipmentSpecialtyType, float>& boosts,
                                                   EquipmentSpecialtyType specialty, float value, float cap) {
    // A reference, so that the assignment below lands in the map. After ResetShipBoosts all three
    // specialties have an entry, and the sum starts from 0.
    float& boost = boosts[specialty];
    boost = std::min(boost + value, cap);
}

// Limits the sum and not the single value, and only from above. The excess is lost for good: with
// a cap of 0.5, adding 0.2 to 0.4 leaves 0.5, and taking 0.2 away again gives 0.3, not 0.4.
void RuntimeShipDataService::AddCapped(float& boost, float value, CrewSkillType skill) {
    boost = std::min(boost + value, PercentageCap(skill));
}

// Read anew for each addition. A sum already stored is not cut when the setting changes, only when
// something is next added to it.
float RuntimeShipDataService::PercentageCap(CrewSkillType skill) {
    return dataProviderSystem->GetCrewSkillSettings(skill).percentageCap;
}

}  // namespace brinehold
