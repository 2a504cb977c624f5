#pragma once

#include "framework/services/AbstractService.h"

namespace brinehold {

/// Applies the tracking status to the engine's own analytics.
// TODO(compliance): everything.
class EngineComplianceListenerService : public AbstractService, public virtual IService {
public:
    EngineComplianceListenerService() : AbstractService("Orvanto.Framework.Services.EngineComplianceListenerService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
