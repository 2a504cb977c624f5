#pragma once

#include "framework/services/AbstractService.h"
#include "store/sanctions/IOFACIntegrationService.h"

namespace brinehold {

/// Checks the place of the player against sanctions before a purchase.
// TODO(store): ask the risk service; until then every address may buy, as the check does when it fails.
class OFACIntegrationService : public AbstractService, public IOFACIntegrationService {
public:
    OFACIntegrationService() : AbstractService("Orvanto.Framework.Services.OFACIntegrationService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    void CheckIp(const std::string&, Action<bool> resultCallback) override { Invoke(resultCallback, true); }
    void CheckStatusForClient(Action<bool> resultCallback) override { Invoke(resultCallback, true); }
};

}  // namespace brinehold
