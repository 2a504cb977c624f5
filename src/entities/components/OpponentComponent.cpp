/*
 * Turns a stored profile into battle statistics. UpdateStats clears the boosts, adds those of the
 * crew and the figurehead, and then sets the base values and hit points from the ship's record and
 * its parts. The GetShipMaxBoosted methods combine these base values with the boosts on each call,
 * so they give meaningful results only after UpdateStats has run. Crew and equipment that cannot
 * be used are reported and skipped, and the rest still counts.
 */
#include "entities/components/OpponentComponent.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "island/crew/CrewService.h"
#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Injected.h"

namespace brinehold {

namespace {

using Specialty = EquipmentSpecialtyType;

/// Where a kind of crew skill is added up, and what each fusion level adds to it.
struct SkillBoost {
    // Passed to CalculateBuffedValue together with the member's fusion level.
    float fusionBonus;
    // Both totals are references into the ship, so adding through a SkillBoost changes the ship
    // itself, even where the SkillBoost is const.
    float& flat;
    float& percentage;
};

// Pairs a skill type with the fusion bonus that strengthens it and the two ship totals that it
// feeds. General damage and resistance have totals of their own, while the pierce, blast and
// impact kinds go to the entry of their specialty. The result must not outlive the ship, as it
// refers to the ship's fields.
SkillBoost FindBoost(IBattleableShip& ship, CrewSkillType type, const CrewFusionData& fusion) {
    const auto damageOf = [&](Specialty specialty) -> SkillBoost {
        return {fusion.bonusTypeDamage, ship.WeaponsTypeFlatBoost[specialty],
                ship.WeaponsTypePercentageBoost[specialty]};
    };
    const auto resistanceOf = [&](Specialty specialty) -> SkillBoost {
        return {fusion.bonusTypeResist, ship.ArmorsTypeFlatBoost[specialty], ship.ArmorsTypePercentageBoost[specialty]};
    };
    switch (type) {
        case CrewSkillType::Damage:
            return {fusion.bonusGlobalDamage, ship.WeaponFlatBoost, ship.WeaponPercentageBoost};
        case CrewSkillType::Resist:
            return {fusion.bonusGlobalResist, ship.ArmorFlatBoost, ship.ArmorPercentageBoost};
        case CrewSkillType::Reload:
            return {fusion.bonusReloadTime, ship.ReloadTimeFlatBoost, ship.ReloadTimePercentageBoost};
        case CrewSkillType::PierceDamage:
            return damageOf(Specialty::Pierce);
        case CrewSkillType::BlastDamage:
            return damageOf(Specialty::Blast);
        case CrewSkillType::ImpactDamage:
            return damageOf(Specialty::Impact);
        case CrewSkillType::PierceResist:
            return resistanceOf(Specialty::Pierce);
        case CrewSkillType::BlastResist:
            return resistanceOf(Specialty::Blast);
        case CrewSkillType::ImpactResist:
            return resistanceOf(Specialty::Impact);
        case CrewSkillType::Hp:
            return {fusion.bonusHpPercent, ship.HpFlatBoost, ship.HpPercentageBoost};
        case CrewSkillType::LifeSteal:
            return {fusion.lifeSteal, ship.LifeStealFlatBoost, ship.LifeStealPercentageBoost};
        case CrewSkillType::MovementSpeed:
            return {fusion.shipMovementSpeed, ship.SpeedFlatBoost, ship.SpeedPercentageBoost};
    }
    throw ArgumentError("The crew skill type " + std::to_string(static_cast<int>(type)) + " is out of range");
}

// A rival's crew comes from another player's game, which may know sailors and skills that ours does not. Such a
// sailor or skill adds nothing, so that the rest of the rival's ship, and of the zone it sails in, still appears.
void ReportUnknownCrew(const std::string& what, const std::string& id) {
    ErrorReporting::RecordException("[PvP] Opponent Crew Unknown.",
                                    "Unknown " + what + " " + id + " in a rival's crew");
}

// Adds one sailor's share to the boosts that the ship already has. The sailor's star level,
// rounded to a whole number, selects the fusion record. An unknown sailor and a star level without
// a fusion record are treated alike: both are reported and add nothing.
void AddCrewBoosts(IBattleableShip& ship, const RuntimePlayerCrewMemberData& member) {
    const Injected<DataProviderSystem> data;
    const Ref<CrewMemberData> sailor = data->GetCrewMemberData(member.id);
    const Ref<CrewFusionData> fusion =
        sailor ? data->GetCrewFusionDataByStarLevel(Numbers::RoundToInt(sailor->starLevel)) : nullptr;
    if (!fusion) {
        ReportUnknownCrew("crew member", member.id);
        return;
    }
    // Fusion gives hit points even to a sailor without skills: level 3 with a bonusHpFlat of 50
    // adds 150.
    ship.HpFlatBoost += static_cast<float>(member.fusionLevel * fusion->bonusHpFlat);

    for (const std::string& skillId : member.skills) {
        const Ref<CrewSkillData> skill = data->GetCrewSkill(skillId);
        if (!skill) {
            ReportUnknownCrew("crew skill", skillId);
            // Only this skill is passed over; the sailor's other skills still count.
            continue;
        }
        const SkillBoost boost = FindBoost(ship, skill->type, *fusion);
        const float value = CrewService::CalculateBuffedValue(skill->value, boost.fusionBonus, member.fusionLevel);
        if (skill->isPercentage) {
            // The cap holds for the running total and not for the single skill: with a cap of 0.5,
            // skills of 0.4 and 0.2 give 0.5. Flat boosts have no such cap.
            boost.percentage =
                std::min(boost.percentage + value, data->GetCrewSkillSettings(skill->type).percentageCap);
        } else {
            boost.flat += value;
        }
    }
}

// The percentage also raises the flat boost: a base of 100, 20 flat and 0.5 give 120 * 1.5 = 180,
// or 150 if that is the cap.
float Capped(float cap, float base, float flatBoost, float percentageBoost) {
    return std::min(cap, (base + flatBoost) * (1 + percentageBoost));
}

// Here the percentage applies to the base alone: 100 with 20 flat and 0.5 gives 100 + 20 + 50 =
// 170.
float Uncapped(float base, float flatBoost, float percentageBoost) {
    return base + flatBoost + base * percentageBoost;
}

}  // namespace

// Needs runtimeProfileData and shipStats to be set, as both are read without a check. The opponent
// ends with full hit points, so a call in the middle of a battle would heal it.
void OpponentComponent::UpdateStats(const Ref<ZoneObjectStatsData>& shipStats, const Ref<OffGridObjectData>& sails,
                                    const Ref<OffGridObjectData>& bowsprit, const Ref<FigureheadData>& figurehead,
                                    float hpDifficultyMultiplier) {
    // The steps below add to the boosts, so without this reset a second call would count the crew
    // and the figurehead twice.
    ResetShipBoosts();
    for (const Ref<RuntimePlayerCrewMemberData>& member : runtimeProfileData->crewMembers) {
        AddCrewBoosts(*this, *member);
    }
    // Figurehead bonuses are stored in whole percent and become fractions here: 25 adds 0.25. They
    // come after the crew, so the caps on crew skills do not limit them.
    if (figurehead) {
        ArmorsTypePercentageBoost[figurehead->specialty] += figurehead->bonusResistance / 100;
        WeaponsTypePercentageBoost[figurehead->specialty] += figurehead->bonusDamage / 100;
    }

    const float baseHp = shipStats->hp + (bowsprit ? static_cast<float>(bowsprit->addedBaseHP) : 0);
    MaxHpCap = shipStats->hpCap;
    // The difficulty multiplier comes after the cap and can lift MaxHp above it. A base of 1000
    // with 100 flat and 0.2 makes 1320, a cap of 1200 cuts that to 1200, and a multiplier of 1.5
    // gives 1800.
    MaxHp = Capped(MaxHpCap, baseHp, HpFlatBoost, HpPercentageBoost) * hpDifficultyMultiplier;
    currentHp = MaxHp;

    // Speed is stored without its boosts, which GetShipMaxBoostedSpeed applies later.
    MaxSpeed = shipStats->maxSpeed + (sails ? sails->addedBaseSpeed : 0);
    MaxSpeedCap = shipStats->maxSpeedCap;
    maxAcceleration = shipStats->acceleration;
    maxTurnSpeed = shipStats->turnSpeed;
    maxTurnAcceleration = shipStats->turnAcceleration;
    ActiveEquipments = runtimeProfileData->equipments;
}

void OpponentComponent::ResetShipBoosts() {
    for (float* boost :
         {&HpFlatBoost, &HpPercentageBoost, &SpeedFlatBoost, &SpeedPercentageBoost, &accelerationFlatBoost,
          &accelerationPercentageBoost, &turnAccelerationFlatBoost, &turnAccelerationPercentageBoost, &ArmorFlatBoost,
          &ArmorPercentageBoost, &WeaponFlatBoost, &WeaponPercentageBoost, &LifeStealFlatBoost,
          &LifeStealPercentageBoost, &ReloadTimeFlatBoost, &ReloadTimePercentageBoost}) {
        *boost = 0;
    }
    // Each map is replaced as a whole and starts with an entry of 0 for all three specialties.
    for (auto* boosts :
         {&ArmorsTypeFlatBoost, &ArmorsTypePercentageBoost, &WeaponsTypeFlatBoost, &WeaponsTypePercentageBoost}) {
        *boosts = {{Specialty::Pierce, 0}, {Specialty::Blast, 0}, {Specialty::Impact, 0}};
    }
}

// The cap applies again here, so the result does not exceed MaxHpCap even where the difficulty
// multiplier took MaxHp past it.
float OpponentComponent::GetShipMaxBoostedHp() const {
    return Capped(MaxHpCap, MaxHp, HpFlatBoost, HpPercentageBoost);
}

float OpponentComponent::GetShipMaxBoostedSpeed() const {
    return Capped(MaxSpeedCap, MaxSpeed, SpeedFlatBoost, SpeedPercentageBoost);
}

float OpponentComponent::GetShipMaxBoostedAcceleration() const {
    return Uncapped(maxAcceleration, accelerationFlatBoost, accelerationPercentageBoost);
}

float OpponentComponent::GetShipMaxBoostedTurnSpeed() const {
    return Uncapped(maxTurnSpeed, turnSpeedFlatBoost, turnSpeedPercentageBoost);
}

float OpponentComponent::GetShipMaxBoostedTurnAcceleration() const {
    return Uncapped(maxTurnAcceleration, turnAccelerationFlatBoost, turnAccelerationPercentageBoost);
}

std::vector<std::pair<std::string, int>> OpponentComponent::GetShipEquipmentList() const {
    std::vector<std::pair<std::string, int>> list;
    bool hasGaps = false;
    for (const Ref<RuntimeShipEquipmentData>& equipment : ActiveEquipments) {
        if (!equipment) {
            hasGaps = true;
            continue;
        }
        list.emplace_back(equipment->Id, equipment->Level);
    }
    // Profiles come from other players by way of the server, which keeps whatever they sent.
    if (hasGaps) {
        // Filed once per call, however many places are empty. The id in the report stays blank if
        // no profile is set.
        ErrorReporting::RecordException(
            "[PvP] Opponent Equipment Null.",
            "Null equipment for opponent " + (runtimeProfileData ? runtimeProfileData->id : std::string()));
    }
    return list;
}

}  // namespace brinehold
