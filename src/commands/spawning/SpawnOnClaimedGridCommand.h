#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class SceneSystem;

/// "SPAWN_ON_CLAIMED_GRID": spawns the first of two objects on an island with a depot, and else the second.
class SpawnOnClaimedGridCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
