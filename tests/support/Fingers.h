#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class Player;

/// A point of the world at which a finger finds the entity, and not what stands before it; for a tap, neither under
/// the badge of another object, which takes the tap for that object. Throws `DriverError` when no finger reaches it,
/// or, for a tap, when only another object's badge lies over it.
Vector3 PointOn(const Player& player, const Ref<GameEntity>& entity, bool forTap = false);

}  // namespace brinehold
