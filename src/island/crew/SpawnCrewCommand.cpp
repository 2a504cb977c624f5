/*
 * Carries out a spawn command by making one pirate per round and deciding whether it stays in the
 * level. The entity factory builds the pirate, CrewService notes it if it is new, and then it is
 * set idle, sent to the crew button or left in the state it was made in. The callback runs after
 * every round, also when no pirate stayed.
 */
#include "island/crew/SpawnCrewCommand.h"

#include <cstdint>

#include "app/base/constants/WorldIds.h"
#include "app/base/utils/Utils.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/crew/CrewService.h"
#include "island/fsm/FSMSystem.h"

namespace brinehold {

void SpawnCrewCommand::ExecuteBodyCommand(const CommandArguments& run) {
    if (run.commandData->output.empty()) {
        return;
    }
    CommandCallback result;
    for (int round = 0; round < run.commandData->count; ++round) {
        if (const Ref<GameEntity> pirate = SpawnOne(*run.commandData, run.executePos)) {
            result = {.completed = true, .spawned = pirate};
        }
        Invoke(run.callback, result);
    }
}

Ref<GameEntity> SpawnCrewCommand::SpawnOne(const CommandData& command, Vector3 position) {
    // A new pirate gets a fresh id here, while one that is already known keeps the id the command
    // brings.
    const std::uint64_t uniqueId = command.createNew ? Utils::GenerateUniqueId(*database) : command.uniqueId;
    const Ref<GameEntity> pirate = entityFactory->CreateCrewMember(command.output, uniqueId);
    CrewMemberComponent& member = pirate->crewMember();
    if (command.createNew) {
        // Description, name and age are read from the entity, so it has to be built before the
        // pirate can be noted.
        crewService->CreateRuntimeCrewMember(command.output, uniqueId, member.description, member.name, member.age);
    }

    if (runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberActive(command.output, uniqueId)) {
        fsmSystem->SetState(pirate, static_cast<int>(CrewState::IdleHired), *crewFSMProvider);
    } else if (runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID) {
        // `member` refers to a component of the pirate, so its data must be used before Destroy.
        crewService->ShowJoining(*member.data, position);
        pirate->Destroy();
        return nullptr;
    }
    pirate->SetPosition(position);
    // The walking goal moves along with the pirate, so it does not keep a goal from before it was
    // placed.
    member.movePosition = position;
    if (command.animate) {
        pirate->TweenScale(Vector3::Zero, Vector3::One, 0.5f, Ease::OutBack);
    }
    return pirate;
}

}  // namespace brinehold
