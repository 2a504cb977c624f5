#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeCrewDataService;
struct CrewXpTierData;
struct RuntimeCrewData;

/// The rank of the crew as a whole. Those on board bring points that lift it, and it never goes down.
class CrewXPTierSystem : public IInitializeSystem {
public:
    void Initialize() override;

    Ref<RuntimeCrewData> runtimeCrewData();
    /// Empty when the table has no row for the saved tier.
    Ref<CrewXpTierData> CurrentCrewXpTierData() const { return currentCrewXpTierData; }
    int GetCurrentTier();
    int GetCurrentTierPoints();
    /// The points as a share of what the next tier takes; 1 at the last tier.
    float GetTierProgress();
    bool HasReachedMaxTier();

    /// True when the crew moved up, which the caller then shows.
    bool RefreshCrewTier();
    void TierUp(const Ref<CrewXpTierData>& row);
    void ForceTierUp();

private:
    Ref<CrewXpTierData> NextTier();

    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<CrewXpTierData> currentCrewXpTierData;
};

}  // namespace brinehold
