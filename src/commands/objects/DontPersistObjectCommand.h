#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimePlayerDataService;
class SceneSystem;

/// "DONT_PERSIST": leaves every object with the output's id, or else the trigger, out of later saves.
class DontPersistObjectCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    void Forget(const CommandArguments& run, const Ref<GameEntity>& entity);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<SceneSystem> sceneSystem;
};

}  // namespace brinehold
