#pragma once

#include "commands/dispatch/CommandCallback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class CommandSystem;
class GameEntity;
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
};

/// Carries out the commands of one type, in a head, a body and a tail. One object serves every run, nested ones too.
// TODO(commands): the crash trail, the default head and tail, the effect and the sound, and the collaborators.
class BaseCommand : public virtual LifetimeOwner {
public:
    void ExecuteCommand(const CommandArguments& run) {
        ExecuteHeadCommand(run);
        ExecuteBodyCommand(run);
        ExecuteTailCommand(run);
    }

    /// Set by the command system that keeps this handler.
    CommandSystem* commandSystem = nullptr;

protected:
    virtual void ExecuteHeadCommand(const CommandArguments& /*run*/) {}
    virtual void ExecuteBodyCommand(const CommandArguments& run) = 0;
    virtual void ExecuteTailCommand(const CommandArguments& /*run*/) {}
};

}  // namespace brinehold
