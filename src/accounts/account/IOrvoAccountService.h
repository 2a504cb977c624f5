#pragma once

#include "framework/services/IService.h"
#include "platform/core/Event.h"

namespace brinehold {

/// The player's account with the maker.
// TODO(accounts): the operations.
class IOrvoAccountService : public virtual IService {
public:
    virtual std::string GetOrvoAccountToken() = 0;
    virtual std::string GetGameAccountId() { return {}; }
    virtual void Reload() = 0;

    Event<> Authenticated;
    Event<> AuthenticationFailed;
};

}  // namespace brinehold
