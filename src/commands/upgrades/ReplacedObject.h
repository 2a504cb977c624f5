#pragma once

#include <cstdint>
#include <string>

#include "commands/upgrades/StandIn.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class GameEntity;
class GridLevelObjectsLoaderSystem;
struct CommandArguments;
struct RuntimeGridObjectData;

/// A grid object that is about to give way to a better one, noted down so that it can come back if that fails.
class ReplacedObject {
public:
    explicit ReplacedObject(const Ref<GameEntity>& original);

    /// Spawns the successor where the command acts, without fanfare. None when that fails.
    Ref<GameEntity> SpawnSuccessor(const CommandArguments& run, const std::string& objectId, int level = 0);
    /// An order that was paid for is ready to be completed again.
    void PutBack();

    std::string objectId;
    std::uint64_t uniqueId;
    StandIn standIn;

private:
    Injected<GridLevelObjectsLoaderSystem> objectsLoader;
    Injected<CommandSystem> commandSystem;
    Ref<GameEntity> entity;
    Ref<GameEntity> cell;
    Ref<RuntimeGridObjectData> record;
};

}  // namespace brinehold
