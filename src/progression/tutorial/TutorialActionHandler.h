#pragma once

#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

namespace brinehold {

/// Carries out what the steps of a tutorial ask for. A step hands over each of its lists of actions whole; the
/// list that it runs just before fading out goes to `HandleAwakeActions`, since handlers treat it no differently.
class TutorialActionHandler : public virtual LifetimeOwner {
public:
    using Actions = std::vector<std::string>;

    virtual void HandleAwakeActions(const Actions& actions) = 0;
    virtual void HandleStartActions(const Actions& actions) = 0;
    virtual void HandleExitActions(const Actions& actions) = 0;
};

}  // namespace brinehold
