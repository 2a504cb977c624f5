#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// Answers questions about the entities of the loaded level.
// TODO(island): everything.
class SceneSystem {
public:
    Ref<GameEntity> GetPlayerShip() { return nullptr; }
    Ref<GameEntity> GetEntityWithTypeIdOnGrid(const std::string& /*typeId*/) { return nullptr; }
    Ref<GameEntity> GetEntityWithObjectIdOnGrid(const std::string& /*objectId*/) { return nullptr; }
};

}  // namespace brinehold
