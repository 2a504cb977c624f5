#pragma once

#include <string>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class GridLevelObjectsLoaderSystem;
class RuntimePlayerDataService;

/// "SPAWN_IN_ISLAND": puts an object on an island, loaded or not. Its last report says whether the island took it.
class SpawnInIslandCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    bool SpawnOnLoadedIsland(const CommandArguments& run);
    bool AddToSavedIsland(const CommandData& record, const std::string& levelId);

    Injected<GridLevelObjectsLoaderSystem> gridLevelObjectsLoaderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
