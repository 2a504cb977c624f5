#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Aims and fires weapons.
// TODO(sea): everything.
class WeaponShooterSystem : public virtual ISystem {};

}  // namespace brinehold
