#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// Checks the place of the player against sanctions before a purchase.
// TODO(store): the operations.
class IOFACIntegrationService : public virtual IService {};

}  // namespace brinehold
