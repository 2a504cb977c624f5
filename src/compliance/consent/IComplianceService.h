#pragma once

#include "compliance/consent/ComplianceEventArgs.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"

namespace brinehold {

/// Asks for, stores and synchronises the player's consents.
// TODO(compliance): the other operations.
class IComplianceService : public virtual IService {
public:
    Event<const ComplianceEventArgs&> OnBootChecksCompleted;
};

}  // namespace brinehold
