#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// The player's account with the maker.
// TODO(accounts): the operations.
class IOrvoAccountService : public virtual IService {};

}  // namespace brinehold
