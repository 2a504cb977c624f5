#pragma once

#include <string>

#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

// TODO(accounts): the rest of the credential, in the platform's Sign in with Apple layer.
struct AppleIdCredential {
    std::string identityToken;
};

struct AppleSignInLoginEventArgs {
    Ref<brinehold::AppleIdCredential> AppleIdCredential;
};

/// Signs the player in with Apple.
// TODO(accounts): the operations and the other events.
class IAppleSignInService : public virtual IService {
public:
    Event<const AppleSignInLoginEventArgs&> OnLoggedIn;
};

}  // namespace brinehold
