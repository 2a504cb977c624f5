#pragma once

#include "framework/services/AbstractService.h"

namespace brinehold {

class IMSTLCoreComplianceService;

/// Applies the tracking status to the engine's own analytics, which is held back until then.
class EngineComplianceListenerService : public AbstractService, public virtual IService {
public:
    EngineComplianceListenerService() : AbstractService("Orvanto.Framework.Services.EngineComplianceListenerService") {}

    /// To be called before the first scene loads.
    static void HoldBackEngineAnalytics();

    void Awake() override;
    void Start() override { SetComplianceStatus(); }
    void Destroy() override;

private:
    void SetComplianceStatus();

    ServiceDependency<IMSTLCoreComplianceService> coreComplianceService{this};
};

}  // namespace brinehold
