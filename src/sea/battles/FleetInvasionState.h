/*
 * Names the phases that `FleetInvasionSystem` moves through and sends with its change event.
 */
#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

NAMED_ENUM(FleetInvasionState, NotInFleet, InitialCooldown, InvasionActive, InvasionActiveButUnavailable, TimeExpired,
           Cooldown, CooldownWithReward, Refreshing);

}  // namespace brinehold
