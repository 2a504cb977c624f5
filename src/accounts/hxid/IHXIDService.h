#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// The player's id across the parent company's games.
// TODO(accounts): the operations.
class IHXIDService : public virtual IService {};

}  // namespace brinehold
