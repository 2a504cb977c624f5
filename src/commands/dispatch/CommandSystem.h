#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "commands/dispatch/CommandCallback.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class BaseCommand;
class DataProviderSystem;
class GameEntity;
class GridService;
struct CommandData;

/// Hands a command record to the handler of its type, which runs it at once and may run further commands meanwhile.
/// A command acts at a world position and on a grid cell; whichever the caller leaves out is worked out here.
///
/// The callback and the trigger may be empty. The forms without a place log a failure and return, and the others throw.
class CommandSystem {
public:
    /// Begins the log line that says why a command without a place failed.
    static constexpr char FailureLogPrefix[] = "[Command] ";

    /// Throws when the key is taken.
    CommandSystem& AddCommand(const std::string& key, const Ref<BaseCommand>& command);

    // By id. An empty id does nothing.
    void Execute(const CommandAction& callback, std::string_view commandId, const Ref<GameEntity>& trigger);
    void Execute(const CommandAction& callback, std::string_view commandId, Vector3 executePos,
                 const Ref<GameEntity>& trigger);
    void Execute(const CommandAction& callback, std::string_view commandId, const Ref<GameEntity>& executeCell,
                 const Ref<GameEntity>& trigger);
    void Execute(const CommandAction& callback, std::string_view commandId, Vector3 executePos,
                 const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger);

    /// Acts where the trigger is; without one, on the cell nearest the origin.
    void Execute(const CommandAction& callback, const Ref<CommandData>& commandData, const Ref<GameEntity>& trigger);
    /// Acts on the cell nearest the position.
    void Execute(const CommandAction& callback, const Ref<CommandData>& commandData, Vector3 executePos,
                 const Ref<GameEntity>& trigger);
    /// Acts at the trigger's HUD pivot; without one, at the cell's position.
    void Execute(const CommandAction& callback, const Ref<CommandData>& commandData, const Ref<GameEntity>& executeCell,
                 const Ref<GameEntity>& trigger);
    void Execute(const CommandAction& callback, const Ref<CommandData>& commandData, Vector3 executePos,
                 const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger);

private:
    Ref<CommandData> FindCommand(std::string_view commandId) const;
    BaseCommand& HandlerOf(const Ref<CommandData>& commandData) const;
    Ref<GameEntity> CellNearest(Vector3 position) const;
    void ExecuteAtTrigger(const CommandAction& callback, const Ref<CommandData>& commandData,
                          const Ref<GameEntity>& trigger);

    std::unordered_map<std::string, Ref<BaseCommand>> commands;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GridService> gridService;
};

}  // namespace brinehold
