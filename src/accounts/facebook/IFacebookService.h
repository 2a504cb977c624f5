#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// Logs in to Facebook and asks it for what the player allows.
// TODO(accounts): the operations.
class IFacebookService : public virtual IService {
public:
    virtual bool IsLoggedIn() { return false; }
};

}  // namespace brinehold
