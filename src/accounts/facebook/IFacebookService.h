#pragma once

#include <string>

#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

// TODO(accounts): the other operations.
class IFacebookToken {
public:
    virtual ~IFacebookToken() = default;

    virtual std::string GetTokenString() const = 0;
};

struct FacebookLoginEventArgs {
    Ref<IFacebookToken> CurrentToken;
};

/// Logs in to Facebook and asks it for what the player allows.
// TODO(accounts): the operations.
class IFacebookService : public virtual IService {
public:
    virtual bool IsLoggedIn() { return false; }

    Event<const FacebookLoginEventArgs&> OnLoggedIn;
};

}  // namespace brinehold
