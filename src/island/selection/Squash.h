#pragma once

#include "entities/GameEntity.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;

/// The springy wobble with which an object answers a tap.
inline void Squash(GameEntity& entity) {
    entity.TweenScale({1.1f, 1, 0.8f}, Vector3::One, 0.5f, Ease::OutBack);
}

}  // namespace brinehold
