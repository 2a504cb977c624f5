#pragma once

#include "accounts/user/IUserService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// The install's user id.
// TODO(accounts): everything.
class UserService : public AbstractService, public IUserService {
public:
    UserService() : AbstractService("Orvanto.Framework.Services.UserService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    std::string GetUserId() override { return "local-user"; }
};

}  // namespace brinehold
