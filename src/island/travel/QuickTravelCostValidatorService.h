#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class RuntimeCurrencyDataService;
class RuntimeProgressionDataService;
struct LevelDetailsData;

/// The fare for quick travel: who goes free, what the others pay, and taking it.
class QuickTravelCostValidatorService {
public:
    static constexpr char QUICK_TRAVEL_SPEND_ANALYTICS_EVENT[] = "quick_travel";

    /// Takes the fare, if there is one, or else tells the player that they lack the gold. Analytics books it to
    /// `costSpentTrackId`, or to the level when that is empty.
    bool CanQuickTravel(const Ref<LevelDetailsData>& levelDetails, const std::string& costSpentTrackId);
    /// Beginners travel free, and so does everybody who goes to an island of their own.
    bool CanQuickTravelForFree(const Ref<LevelDetailsData>& levelDetails);
    int GetQuickTravelCost();
    void ShowNotEnoughSCPanel();
    void SpendSC(const std::string& costSpentTrackId, int travelCost);

private:
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
