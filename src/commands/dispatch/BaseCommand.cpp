/*
 * Runs a command as three stages in a fixed order: the head may destroy the trigger, the body does
 * the work of the type, and the tail plays the effect and sound before starting the chained
 * command. The stages receive the same arguments object, so what a head puts in `remembered`
 * reaches the body. Chained, on-destroy and nested commands go back through the command system
 * with the same callback, and their stages run before the one that started them goes on.
 */
#include "commands/dispatch/BaseCommand.h"

#include <optional>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/Installers.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/presentation/AudioData.h"
#include "data/records/presentation/VFXData.h"
#include "entities/GameEntity.h"
#include "entities/audio/AudioService.h"
#include "entities/components/EffectComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridService.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

// `remembered` is not passed on, so the copy starts with none; the same holds for `On`.
CommandArguments CommandArguments::With(CommandAction otherCallback) const {
    return {std::move(otherCallback), commandData, executePos, cell, trigger};
}

CommandArguments CommandArguments::On(const Ref<GameEntity>& otherCell) const {
    return {callback, commandData, executePos, otherCell, trigger};
}

std::string CommandArguments::TriggerObjectId() const {
    return trigger && trigger->hasObjectData() ? trigger->objectId() : std::string();
}

void CommandArguments::Report(bool completed, const Ref<GameEntity>& spawned) const {
    Invoke(callback, CommandCallback{completed, spawned});
}

void BaseCommand::ExecuteCommand(const CommandArguments& run) {
    const CommandData& record = *run.commandData;
    // Noted before the stages run, so that the name is there if one throws. A record without an
    // id, of type A and output B, is noted as "A : B".
    ErrorReporting::RecordCommand(record.id.empty() ? record.type + " : " + record.output : record.id);
    ExecuteHeadCommand(run);
    ExecuteBodyCommand(run);
    ExecuteTailCommand(run);
}

void BaseCommand::ExecuteHeadCommand(const CommandArguments& run) {
    TryExecuteDestroyCommand(run);
}

void BaseCommand::ExecuteTailCommand(const CommandArguments& run) {
    PlayEffectAndSound(run, run.trigger);
    ChainAndNotify(run);
}

void BaseCommand::ExecuteVfx(const Ref<CommandData>& commandData, Vector3 executePos, const Ref<GameEntity>& trigger) {
    const Ref<GameEntity> effect = entityFactory->CreateVFX(commandData->vfx, executePos);
    if (effect && trigger && dataProviderSystem->GetVFXData(commandData->vfx)->followsTrigger) {
        effect->AddEntityFollow({.follow = trigger});
    }
}

void BaseCommand::ExecuteAudio(const std::string& audio, Vector3 executePos) {
    const Ref<AudioData> sound = audio.empty() ? nullptr : dataProviderSystem->GetAudioData(audio);
    if (!sound) {
        return;
    }
    const bool isInWorld = sound->levelType == AudioLevelType::World;
    audioService->ExecuteAudio(sound, isInWorld ? std::optional(executePos) : std::nullopt);
}

void BaseCommand::TryExecuteDestroyCommand(const CommandArguments& run) {
    if (run.trigger && run.commandData->destroyTrigger) {
        DestroyTrigger(run);
    }
}

// Needs a trigger. The on-destroy command runs once the trigger has left the grid but before
// `Destroy`, so it still receives a living entity.
void BaseCommand::DestroyTrigger(const CommandArguments& run) {
    if (run.trigger->hasGrid()) {
        gridService->DeAttach(run.trigger);
    }
    if (run.trigger->hasCommand()) {
        // A copy, since the command may remove the component that holds the string while the id is
        // still in use.
        const std::string onDestroy = run.trigger->command().onDestroyCommand;
        commandSystem->Execute(run.callback, onDestroy, run.executePos, run.cell, run.trigger);
    }
    run.trigger->Destroy();
}

void BaseCommand::PlayEffectAndSound(const CommandArguments& run, const Ref<GameEntity>& followed) {
    ExecuteVfx(run.commandData, run.executePos, followed);
    ExecuteAudio(run.commandData->audioId, run.executePos);
}

// The chained command runs first, and this form of `Execute` throws on failure, so a broken chain
// leaves the tutorial without its notice. An empty chained id does nothing, and the notice still
// goes out.
void BaseCommand::ChainAndNotify(const CommandArguments& run) {
    const CommandData& record = *run.commandData;
    commandSystem->Execute(run.callback, record.chainedCommand, run.executePos, run.cell, run.trigger);
    if (!record.tutorialTrigger.empty()) {
        GameServiceInstaller::Resolve<TutorialService>()->Notify(record.tutorialTrigger);
    }
}

void BaseCommand::RunNested(CommandData record, const CommandArguments& run) {
    commandSystem->Execute(run.callback, MakeRef<CommandData>(std::move(record)), run.executePos, run.cell,
                           run.trigger);
}

}  // namespace brinehold
