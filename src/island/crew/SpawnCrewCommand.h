#pragma once

#include "commands/dispatch/BaseCommand.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CrewFSMProvider;
class CrewService;
class FSMSystem;
class GameEntity;
class RuntimeCrewDataService;
class RuntimePlayerDataService;

/// "SPAWN_CREW": puts pirates of the kind `output` into the level. Only those who serve on board walk about the camp;
/// any other just flies to the crew button there.
class SpawnCrewCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& run) override;

private:
    /// None when the pirate does not stay in the level.
    Ref<GameEntity> SpawnOne(const CommandData& command, Vector3 position);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<CrewService> crewService;
    Injected<FSMSystem> fsmSystem;
};

}  // namespace brinehold
