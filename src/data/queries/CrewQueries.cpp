/*
 * Answers queries about equipment, crew, skills and pirate levels, mostly by matching one member
 * of a table's rows. Skill and ship stat settings come from the game configuration instead of a
 * table of their own. The crew draw has two stages: the tag and the player's level narrow the
 * buckets, a weighted draw takes one of them, and a second pick chooses a member inside it.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/common/WeightedDraw.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/config/GameConfig.h"
#include "data/records/config/ShipStatSettings.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewMembersGotchaData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/crew/CrewSkillPoolData.h"
#include "data/records/crew/CrewXpTierData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/progression/PirateLevelData.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"

namespace brinehold {

namespace {

// Stored in `maxShipLevel` to mark a bucket as open-ended. No level from 0 up is at or below -1,
// so such a bucket does not pass for a bounded one.
constexpr int NoUpperLevel = -1;

/// Open-ended buckets only serve the levels that no bounded bucket covers.
std::vector<Ref<CrewMembersGotchaData>> BucketsFor(const std::vector<Ref<CrewMembersGotchaData>>& buckets,
                                                   const std::string& tag, int level) {
    // An empty tag lets buckets of all tags through, and the lower bound is inclusive.
    const auto reached = Lists::Where(buckets, [&](const auto& bucket) {
        return (tag.empty() || bucket->tag == tag) && bucket->minShipLevel <= level;
    });
    // With one bucket for levels 1 to 10 and another from 5 to -1, level 7 gives only the first,
    // although both are reached, and level 11 gives only the second. Under an empty tag, a bounded
    // bucket of one tag also shuts out the open-ended buckets of the others.
    const auto bounded = Lists::Where(reached, [&](const auto& bucket) { return level <= bucket->maxShipLevel; });
    return bounded.empty() ? Lists::Where(reached, Having(&CrewMembersGotchaData::maxShipLevel, NoUpperLevel))
                           : bounded;
}

}  // namespace

Ref<EquipmentData> DataProviderSystem::GetEquipmentData(const std::string& id) {
    return tables->FindGuarded<EquipmentsDataRoot>(Constants::DB_KEY_EQUIPMENTS_DATA_ROOT, &EquipmentData::id, id);
}

Ref<FigureheadData> DataProviderSystem::GetFigureheadData(const std::string& id) {
    return tables->FindGuarded<FigureheadDataRoot>(Constants::DB_KEY_FIGUREHEADS_DATA_ROOT, &FigureheadData::id, id);
}

// Gives the whole table, whereas the overload that takes an id gives a single row.
Ref<CrewMembersDataRoot> DataProviderSystem::GetCrewMemberData() {
    return tables->RootOrNone<CrewMembersDataRoot>(Constants::DB_KEY_CREW_MEMBERS_DATA_ROOT);
}

std::vector<Ref<CrewMemberData>> DataProviderSystem::GetAllCrewMembersData() {
    const Ref<CrewMembersDataRoot> table = GetCrewMemberData();
    return table ? table->root : CrewMembersDataRoot::Rows();
}

std::vector<Ref<CrewMemberData>> DataProviderSystem::GetCrewMembersDataInTier(const std::string& tierId) {
    return Lists::Where(GetAllCrewMembersData(), Having(&CrewMemberData::tierId, tierId));
}

Ref<CrewMemberData> DataProviderSystem::GetCrewMemberData(const std::string& objectId) {
    return tables->FindGuarded<CrewMembersDataRoot>(Constants::DB_KEY_CREW_MEMBERS_DATA_ROOT, &CrewMemberData::objectId,
                                                    objectId);
}

Ref<CrewFusionData> DataProviderSystem::GetCrewFusionDataByStarLevel(int starLevel) {
    return tables->Scan<CrewFusionDataRoot>(Constants::DB_KEY_CREW_FUSION_ROOT_DATA, &CrewFusionData::starLevel,
                                            starLevel);
}

Ref<CrewXpTierData> DataProviderSystem::GetCrewXpTierData(int tier) {
    return tables->Scan<CrewXpTierDataRoot>(Constants::DB_KEY_CREW_XP_TIER_ROOT_DATA, &CrewXpTierData::tier, tier);
}

// Finds the first tier that the points do not complete, so the rows must be in ascending order of
// threshold. Reaching a threshold moves on to the next tier: with 100, 300 and -1, 99 points give
// the first tier, 100 the second and 300 the third.
Ref<CrewXpTierData> DataProviderSystem::GetCrewXpTierDataByPoints(int points) {
    const auto& tiers = tables->Rows<CrewXpTierDataRoot>(Constants::DB_KEY_CREW_XP_TIER_ROOT_DATA);
    // `back()` below must not be called on an empty list.
    if (tiers.empty()) {
        return nullptr;
    }
    const Ref<CrewXpTierData> unfinished = Lists::FindFirst(tiers, [&](const Ref<CrewXpTierData>& tier) {
        // A negative threshold marks a tier that cannot be completed, so the search stops there
        // for any number of points.
        return tier->tierUpThreshold < 0 || tier->tierUpThreshold > points;
    });
    // When all the thresholds are passed, the player stays in the last tier.
    return unfinished ? unfinished : tiers.back();
}

Ref<CrewSkillData> DataProviderSystem::GetCrewSkill(const std::string& crewSkillId) {
    return tables->Find<CrewSkillDataRoot>(Constants::DB_KEY_CREW_SKILL_DATA_ROOT, &CrewSkillData::id, crewSkillId);
}

Ref<CrewSkillPoolData> DataProviderSystem::GetCrewSkillPool(const std::string& crewSkillPoolId) {
    return tables->Find<CrewSkillPoolDataRoot>(Constants::DB_KEY_CREW_SKILL_POOL_DATA_ROOT, &CrewSkillPoolData::id,
                                               crewSkillPoolId);
}

std::string DataProviderSystem::GetCrewMemberFromGotcha(const std::string& tag) {
    const auto& buckets = tables->Rows<CrewMembersGotchaDataRoot>(Constants::DB_KEY_CREW_MEMBERS_GOTCHA_ROOT_DATA);
    const Ref<CrewMembersGotchaData> bucket = DrawByWeight(BucketsFor(buckets, tag, PirateLevel()));
    // No bucket for this tag and level is an ordinary outcome, answered with an empty id. A bucket
    // that was drawn but lists no members is a content error and throws.
    if (!bucket) {
        return {};
    }
    const std::vector<std::string>& members = bucket->crewMemberChance;
    if (members.empty()) {
        throw ContentError(Format("The crew draw \"{0}\" names no crew member.", bucket->id));
    }
    return Random::Pick(members);
}

// The game configuration must be loaded first, because `GetGameConfig` gives an empty `Ref` until
// then. The same holds for `GetShipStatSettings`.
CrewSkillSettings DataProviderSystem::GetCrewSkillSettings(CrewSkillType crewSkillType) {
    return SettingsOfType(GetGameConfig()->crewSkillSettings, crewSkillType, "crewSkillSettings");
}

ShipStatSettings DataProviderSystem::GetShipStatSettings(ShipStatType shipStatType) {
    return SettingsOfType(GetGameConfig()->shipUpgradeStatsSettings, shipStatType, "shipUpgradeStatsSettings");
}

// The row count serves as the highest level, which holds only while the table has one row per
// level, numbered from 1 without gaps. Forty rows mean level 40.
int DataProviderSystem::GetMaxPirateLevel() {
    return static_cast<int>(tables->Rows<PirateLevelDataRoot>(Constants::DB_KEY_PIRATE_LEVEL_DATA_ROOT).size());
}

Ref<PirateLevelData> DataProviderSystem::GetPirateLevelData(int level) {
    return tables->Scan<PirateLevelDataRoot>(Constants::DB_KEY_PIRATE_LEVEL_DATA_ROOT, &PirateLevelData::pirateLevel,
                                             level);
}

}  // namespace brinehold
