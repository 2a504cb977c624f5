#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Makes the effects that play over the interface.
// TODO(entities): everything.
class FactoryGUI : public virtual ISystem {};

}  // namespace brinehold
