#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// The install's user id.
// TODO(accounts): the operations.
class IUserService : public virtual IService {
public:
    virtual std::string GetUserId() { return {}; }
};

}  // namespace brinehold
