#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// Reports players, and knows whether this one is warned, muted or banned.
// TODO(accounts): the operations.
class IQuaylithService : public virtual IService {};

}  // namespace brinehold
