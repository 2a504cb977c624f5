#pragma once

#include <string>
#include <vector>

#include "accounts/facebook/IFacebookService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Logs in to Facebook and asks it for what the player allows.
// TODO(accounts): everything.
class FacebookService : public AbstractService, public IFacebookService {
public:
    FacebookService(std::vector<std::string> /*readPermissions*/, std::vector<std::string> /*publishPermissions*/,
                    bool /*disableLimitedLogin*/)
        : AbstractService("Orvanto.Framework.Services.FacebookService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
