#pragma once

#include <string>

#include "framework/services/IService.h"
#include "platform/core/Action.h"

namespace brinehold {

/// Checks the place of the player against sanctions before a purchase. Every failure lets the purchase go on; only
/// an explicit rejection of the address answers false.
class IOFACIntegrationService : public virtual IService {
public:
    /// Checks `ipToCheck` afresh, without the reuse of earlier answers and without a report.
    virtual void CheckIp(const std::string& ipToCheck, Action<bool> resultCallback) = 0;
    /// Checks the device's own address. The answer may arrive before the call returns.
    virtual void CheckStatusForClient(Action<bool> resultCallback) = 0;
};

}  // namespace brinehold
