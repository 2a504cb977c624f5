#pragma once

#include "framework/services/AbstractService.h"
#include "store/sanctions/IOFACIntegrationService.h"

namespace brinehold {

/// Checks the place of the player against sanctions before a purchase.
// TODO(store): everything.
class OFACIntegrationService : public AbstractService, public IOFACIntegrationService {
public:
    OFACIntegrationService() : AbstractService("Orvanto.Framework.Services.OFACIntegrationService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
