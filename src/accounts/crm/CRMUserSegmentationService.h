#pragma once

#include <string>
#include <vector>

#include "accounts/crm/ICRMService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IAnalyticsService;
class ICRMUserSegmentationServiceApiAdapter;
class IUserService;

/// Fetches the player's segments from the CRM service and keeps them for the run. The game does not register it.
class CRMUserSegmentationService : public AbstractService, public ICRMUserSegmentationService {
public:
    CRMUserSegmentationService() : AbstractService("Orvanto.Framework.Services.CRMUserSegmentationService") {}

    void Awake() override;
    void Start() override {}
    void Destroy() override {}

    void FetchUserSegments(Action<> successCallback, Action<> errorCallback) override;
    std::vector<std::string> GetUserSegments() const override { return localUserSegmentsCache; }

private:
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    Ref<ICRMUserSegmentationServiceApiAdapter> adapter;
    std::vector<std::string> localUserSegmentsCache;
};

}  // namespace brinehold
