#pragma once

#include <any>
#include <string>

#include "commands/dispatch/CommandCallback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class AudioService;
class CommandSystem;
class DatabaseService;
class DataProviderSystem;
class EntityFactory;
class GameEntity;
class GridService;
class LevelPersistentSystem;
struct CommandData;

/// What every stage of one run of a command is given.
struct CommandArguments {
    CommandAction callback;
    Ref<CommandData> commandData;
    /// Where effects, sounds and spawns happen.
    Vector3 executePos;
    /// The cell acted on and the entity that set the command off. Either may be absent.
    Ref<GameEntity> cell;
    Ref<GameEntity> trigger;
    /// What a head notes for the body about a trigger that it is going to destroy.
    mutable std::any remembered;

    /// The same run with another callback, or on another cell.
    CommandArguments With(CommandAction otherCallback) const;
    CommandArguments On(const Ref<GameEntity>& otherCell) const;
    /// Empty without a trigger, and once it is destroyed.
    std::string TriggerObjectId() const;
    /// Calls back, if anybody is listening.
    void Report(bool completed, const Ref<GameEntity>& spawned = {}) const;
};

/// Carries out the commands of one type, in a head, a body and a tail. One object serves every run, nested ones too,
/// so whatever belongs to a run is kept in its arguments and never in the handler.
class BaseCommand : public virtual LifetimeOwner {
public:
    /// A stage that returns early does not stop the next; one that throws does.
    void ExecuteCommand(const CommandArguments& run);

    /// Set by the command system that keeps this handler.
    CommandSystem* commandSystem = nullptr;

protected:
    /// Destroys the trigger, if the record asks for it.
    virtual void ExecuteHeadCommand(const CommandArguments& run);
    virtual void ExecuteBodyCommand(const CommandArguments& run) = 0;
    /// The effect, the sound, the chained command and the tutorial trigger.
    virtual void ExecuteTailCommand(const CommandArguments& run);

    /// An effect whose record says so follows the trigger; without one it stays where it is.
    virtual void ExecuteVfx(const Ref<CommandData>& commandData, Vector3 executePos, const Ref<GameEntity>& trigger);
    virtual void ExecuteAudio(const std::string& audio, Vector3 executePos);

    void TryExecuteDestroyCommand(const CommandArguments& run);
    /// Takes the trigger off the grid, runs its on-destroy command and destroys it, whatever the record says.
    void DestroyTrigger(const CommandArguments& run);
    /// The two halves of the tail, for handlers that play the first in their body.
    void PlayEffectAndSound(const CommandArguments& run, const Ref<GameEntity>& followed = {});
    void ChainAndNotify(const CommandArguments& run);
    /// Runs a record built in code with the callback, the place and the trigger of `run`.
    void RunNested(CommandData record, const CommandArguments& run);

    Injected<DatabaseService> database;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GridService> gridService;
    Injected<EntityFactory> entityFactory;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<AudioService> audioService;
};

}  // namespace brinehold
