/*
 * Keeps the crew's saved tier in step with a cached table row for it. Points are summed afresh
 * from the active members on every call, and RefreshCrewTier turns them into a tier. Both ways up
 * go through TierUp, which writes the save and the cache together. Initialize fills the cache from
 * the save, so it has to run first.
 */
#include "data/runtime/CrewXPTierSystem.h"

#include "app/base/LogWrapper.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewXpTierData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

void CrewXPTierSystem::Initialize() {
    currentCrewXpTierData = dataProviderSystem->GetCrewXpTierData(runtimeCrewData()->crewXpTier);
}

Ref<RuntimeCrewData> CrewXPTierSystem::runtimeCrewData() {
    return runtimeCrewDataService->GetRuntimeCrewData();
}

int CrewXPTierSystem::GetCurrentTier() {
    return currentCrewXpTierData ? currentCrewXpTierData->tier : runtimeCrewData()->crewXpTier;
}

int CrewXPTierSystem::GetCurrentTierPoints() {
    return Lists::Sum(runtimeCrewData()->activeCrewMembers, [this](const Ref<RuntimePlayerCrewMemberData>& member) {
        const auto row = ExpectRow(dataProviderSystem->GetCrewMemberData(member->id), "crew member", member->id);
        // A member without a table row adds 0 points instead of stopping the sum.
        return row ? row->tierPoints : 0;
    });
}

float CrewXPTierSystem::GetTierProgress() {
    if (HasReachedMaxTier()) {
        return 1;
    }
    if (!currentCrewXpTierData) {
        return 0;
    }
    const int threshold = currentCrewXpTierData->tierUpThreshold;
    // A threshold of 0 counts as full and avoids the division; 30 points of 40 give 0.75.
    return threshold == 0 ? 1 : static_cast<float>(GetCurrentTierPoints()) / static_cast<float>(threshold);
}

bool CrewXPTierSystem::HasReachedMaxTier() {
    return !NextTier();
}

bool CrewXPTierSystem::RefreshCrewTier() {
    const Ref<CrewXpTierData> reached = dataProviderSystem->GetCrewXpTierDataByPoints(GetCurrentTierPoints());
    // Losing members never lowers the tier. A jump is taken in one step: saved tier 2 and a row
    // for tier 5 give 5.
    if (!reached || reached->tier <= runtimeCrewData()->crewXpTier) {
        return false;
    }
    TierUp(reached);
    return true;
}

void CrewXPTierSystem::TierUp(const Ref<CrewXpTierData>& row) {
    runtimeCrewData()->crewXpTier = row->tier;
    currentCrewXpTierData = row;
    LogWrapper::Log("[{0}] Crew Tier Up to {1}", "CrewXPTierSystem", row->tier);
}

void CrewXPTierSystem::ForceTierUp() {
    if (const Ref<CrewXpTierData> next = NextTier()) {
        TierUp(next);
    }
}

Ref<CrewXpTierData> CrewXPTierSystem::NextTier() {
    // Tiers must be numbered without gaps, because a missing next row reads as the last tier.
    return dataProviderSystem->GetCrewXpTierData(runtimeCrewData()->crewXpTier + 1);
}

}  // namespace brinehold
