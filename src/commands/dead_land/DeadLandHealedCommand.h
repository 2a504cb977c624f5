#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class DeadLandSystem;
class RuntimePlayerDataService;
class TILED_DataProvider;
struct CommandCallback;

/// "DEAD_LAND_HEALED": clears dead land away and brings back what the map has on its cell.
class DeadLandHealedCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;

    void SpawnObjectOfMap(const Ref<GameEntity>& cell);
    void SpawnOnGridCommandCallback(const CommandCallback& report);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DeadLandSystem> deadLandSystem;
};

}  // namespace brinehold
