#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// Sells products for money.
// TODO(store): the operations.
class IStoreService : public virtual IService {};

}  // namespace brinehold
