#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Referees a PvP battle.
// TODO(sea): everything.
class PvpBattleSystem : public virtual ISystem {};

}  // namespace brinehold
