#pragma once

#include <optional>
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Variant.h"

namespace brinehold {

struct AccessAuthorizationResult {
    bool Authorized = true;
    /// The name of the compliance implementation that refuses.
    std::optional<std::string> NotAuthorizedBy;
};

/// Reads one of the device's identifiers.
class IPersonalDataAccessProvider : public virtual LifetimeOwner {
public:
    using CompleteCallback = Action<bool /*success*/, const std::string& /*error*/>;

    virtual std::string Key() const = 0;
    virtual bool HasInitializer() const = 0;
    virtual void Initialize(CompleteCallback completeCallback) = 0;
    /// Asks the platform afresh every time. A failure is logged, and gives null or an empty text.
    virtual Variant Data() = 0;
    virtual AccessAuthorizationResult IsAccessAuthorized() const = 0;
};

}  // namespace brinehold
