#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class TutorialService;
class ZoneLevelObjectsLoaderSystem;
struct CommandCallback;

/// Counts down the timers of everything that produces, grows or respawns, and runs their timeout commands.
/// No timer fires during a tutorial.
class TimedCommandSystem : public IExecuteSystem {
public:
    void Execute() override;

    /// Starts the next cycle of a timer that has run out, and runs the timeouts that are pending.
    void ExecuteTimeoutCommand(const Ref<GameEntity>& entity);
    /// Lets what a timeout has spawned start `elapseTime` seconds into its life.
    static void TimeoutCallback(const CommandCallback& commandCallback, float elapseTime);
    /// Turns time that went by unseen into pending timeouts, which the next frame runs.
    static void SetTimedCommandComponent(const Ref<GameEntity>& entity, float elapseTime);

private:
    void Rearm(const GameEntity& entity);

    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
};

}  // namespace brinehold
