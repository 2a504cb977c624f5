/*
 * Fetches the player's segments, replaces the cached list with them and reports them to analytics
 * before telling the caller. A failed fetch leaves the earlier list in place.
 */
#include "accounts/crm/CRMUserSegmentationService.h"

#include "accounts/crm/CRMCallbacks.h"
#include "accounts/crm/OrvoCRMUserSegmentationServiceApiAdapter.h"
#include "accounts/user/IUserService.h"
#include "analytics/service/IAnalyticsService.h"
#include "platform/core/Reports.h"
#include "platform/json/Json.h"

namespace brinehold {

void CRMUserSegmentationService::Awake() {
    adapter = MakeRef<OrvoCRMUserSegmentationServiceApiAdapter>();
}

void CRMUserSegmentationService::FetchUserSegments(Action<> successCallback, Action<> errorCallback) {
    if (!CRMCallbacks::Check(TypeName(), "FetchUserSegments", successCallback != nullptr, errorCallback)) {
        return;
    }
    const auto answered = [this, successCallback](const Ref<FetchUserSegmentsResponse>& response) {
        // Set before `successCallback` runs, so that the callback can already read the new list
        // through `GetUserSegments`. An empty answer clears the old one.
        localUserSegmentsCache = response->userSegments;
        // One event carries the whole list as JSON. Nothing is tracked for an empty list or
        // without an analytics service.
        if (!localUserSegmentsCache.empty() && analyticsService) {
            Guarded([this] {
                analyticsService->TrackEvent("segment", {{"segments", ToJson(localUserSegmentsCache)}});
            });
        }
        successCallback();
    };
    adapter->FetchUserSegments(FetchUserSegmentsRequest(userService->GetUserId()), answered,
                               [errorCallback](const Ref<RestErrorResponse>&) { errorCallback(); });
}

}  // namespace brinehold
