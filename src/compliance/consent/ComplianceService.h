#pragma once

#include "compliance/consent/ComplianceServiceConsts.h"
#include "compliance/consent/IComplianceService.h"
#include "framework/services/AbstractService.h"
#include "platform/async/Routine.h"

namespace brinehold {

/// Asks for, stores and synchronises the player's consents.
// TODO(compliance): everything.
class ComplianceService : public AbstractService, public IComplianceService {
public:
    explicit ComplianceService(ComplianceServiceConsts::DeleteDataFromDevice /*onDeleteDataFromDevice*/)
        : AbstractService("Orvanto.Framework.Services.ComplianceService") {}

    void Awake() override {}
    void Start() override {
        CallNextFrame(this, [this] { OnBootChecksCompleted.Raise({}); });
    }
    void Destroy() override {}
};

}  // namespace brinehold
