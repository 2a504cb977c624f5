#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// The client of the game server's cloud storage.
// TODO(server): the operations.
class INkStorageService : public virtual IService {};

}  // namespace brinehold
