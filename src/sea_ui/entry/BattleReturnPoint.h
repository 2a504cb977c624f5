#pragma once

#include <optional>

#include "app/base/values/FloatVector3.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct RuntimeShipData;

/// Notes where the ship comes back to the zone after a battle: the battle's place on the chart when it was chosen
/// there, facing the way the ship last sailed, or else where the ship lies now. With neither, the last note stands.
void NoteBattleReturnPoint(RuntimeShipData& ship, const std::optional<FloatVector3>& chartPosition,
                           const Ref<GameEntity>& shipAtSea);

}  // namespace brinehold
