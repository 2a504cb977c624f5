#pragma once

#include <string>

#include "accounts/account/IOrvoAccountService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// The player's account with the maker.
// TODO(accounts): everything.
class OrvoAccountService : public AbstractService, public IOrvoAccountService {
public:
    OrvoAccountService() : AbstractService("Orvanto.Framework.Services.OrvoAccountService") {}

    void Awake() override {}
    void Start() override { Reload(); }
    void Destroy() override {}
    std::string GetOrvoAccountToken() override { return {}; }
    void Reload() override { Authenticated.Raise(); }
};

}  // namespace brinehold
