/*
 * Decides whether a quick trip may go ahead and takes the fare in the same step. Free trips are
 * settled first, then the price is worked out from the player's level and compared with their
 * gold. Either the gold is spent and tracked, or a panel explains the lack of it.
 */
#include "island/travel/QuickTravelCostValidatorService.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"
#include "store/popups/NoSoftCurrencyExplainedViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/island_details_panel.h"

namespace brinehold {

// More than a question, in spite of its name: each call that gets past the free cases and finds
// enough gold spends it. Call it once per trip, and use CanQuickTravelForFree or
// GetQuickTravelCost just to show a price.
bool QuickTravelCostValidatorService::CanQuickTravel(const Ref<LevelDetailsData>& levelDetails,
                                                     const std::string& costSpentTrackId) {
    if (CanQuickTravelForFree(levelDetails)) {
        return true;
    }
    const int cost = GetQuickTravelCost();
    if (!runtimeCurrencyDataService->HasSC(cost)) {
        ShowNotEnoughSCPanel();
        return false;
    }
    SpendSC(costSpentTrackId.empty() ? levelDetails->id : costSpentTrackId, cost);
    return true;
}

bool QuickTravelCostValidatorService::CanQuickTravelForFree(const Ref<LevelDetailsData>& levelDetails) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    // The limit itself is no longer free: with a limit of 5, level 4 travels free and level 5
    // pays.
    const bool isBeginner =
        dataProvider->GetGameConfig()->infiniteQuickTravelUntilLevel > static_cast<float>(progression->pirateLevel);
    const bool isOwn =
        levelDetails->id == Constants::CAMP_LEVEL_ID || Lists::Contains(progression->claimedIslands, levelDetails->id);
    return isBeginner || isOwn || levelDetails->freeQuickTravel;
}

int QuickTravelCostValidatorService::GetQuickTravelCost() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    // The fare grows evenly with the level and not with the distance. A base of 50 and an
    // inflation of 10 make 120 at level 7.
    return config->quickTravelBaseSCCost + config->quickTravelInflationSCCost * pirateLevel;
}

void QuickTravelCostValidatorService::ShowNotEnoughSCPanel() {
    NoSoftCurrencyExplainedViewPresenter::Show(*guiService, Constants::PANEL_ID_ISLAND_DETAILS_PANEL,
                                               QUICK_TRAVEL_SPEND_ANALYTICS_EVENT);
}

// Does not check the balance, so ask HasSC for the same amount first, as CanQuickTravel does.
void QuickTravelCostValidatorService::SpendSC(const std::string& costSpentTrackId, int travelCost) {
    runtimeCurrencyDataService->SpendSC(travelCost);
    AnalyticTracker::TrackSpendSC(QUICK_TRAVEL_SPEND_ANALYTICS_EVENT, travelCost, QUICK_TRAVEL_SPEND_ANALYTICS_EVENT,
                                  costSpentTrackId);
}

}  // namespace brinehold
