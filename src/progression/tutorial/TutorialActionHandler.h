#pragma once

#include "platform/core/Lifetime.h"

namespace brinehold {

/// Carries out the actions of tutorial steps.
// TODO(progression): everything.
class TutorialActionHandler : public virtual LifetimeOwner {};

}  // namespace brinehold
