#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// The live match of a PvP battle.
// TODO(online): everything.
class PvpBattleService : public virtual ISystem {};

}  // namespace brinehold
