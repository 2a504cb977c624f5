#pragma once

#include <exception>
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
/// There are eight forms of `Execute`: four take the id of a row of the command table and four a record, and each four
/// take the place as nothing, a position, a cell, or both. The callback and the trigger may be empty.
///
/// | form                            | place worked out                                            | on failure |
/// |---------------------------------|-------------------------------------------------------------|------------|
/// | id, trigger                     | as the record's                                             | logs it    |
/// | id, position, trigger           | the cell nearest the position                               | throws     |
/// | id, cell, trigger               | the position of the trigger's HUD, or else of the cell      | throws     |
/// | id, position, cell, trigger     | none: both as given                                         | throws     |
/// | record, trigger                 | the trigger's cell and HUD; without one, nearest the origin | logs it    |
/// | record, position, trigger       | as the id's                                                 | throws     |
/// | record, cell, trigger           | as the id's                                                 | throws     |
/// | record, position, cell, trigger | as the id's                                                 | throws     |
///
/// An empty id does nothing in any form. A failure is an id without a row, a type without a handler, or whatever the
/// handler throws. The forms without a place are the ones that objects run when tapped or when their time is up,
/// where nobody is there to catch: they log a warning that begins with `FailureLogPrefix`, then "error: ", the
/// command (its id, or its type and output) and what went wrong. The others leave the failure to their caller.
class CommandSystem {
public:
    /// Begins the log line that says why a command without a place failed.
    static constexpr char FailureLogPrefix[] = "[Command] ";

    /// Throws when the key is taken.
    CommandSystem& AddCommand(const std::string& key, const Ref<BaseCommand>& command);

    // By the id of a row of the command table.
    /// Logs a failure.
    void Execute(const CommandAction& callback, std::string_view commandId, const Ref<GameEntity>& trigger);
    /// Throws on a failure, as do the other forms with a place.
    void Execute(const CommandAction& callback, std::string_view commandId, Vector3 executePos,
                 const Ref<GameEntity>& trigger);
    void Execute(const CommandAction& callback, std::string_view commandId, const Ref<GameEntity>& executeCell,
                 const Ref<GameEntity>& trigger);
    void Execute(const CommandAction& callback, std::string_view commandId, Vector3 executePos,
                 const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger);

    // By the record itself.
    /// Acts where the trigger is; without one, on the cell nearest the origin. Logs a failure.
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
    /// The row of the id. Throws when there is none.
    Ref<CommandData> FindCommand(std::string_view commandId) const;
    static void LogFailure(std::string_view command, const std::exception& error);
    BaseCommand& HandlerOf(const Ref<CommandData>& commandData) const;
    Ref<GameEntity> CellNearest(Vector3 position) const;
    void ExecuteAtTrigger(const CommandAction& callback, const Ref<CommandData>& commandData,
                          const Ref<GameEntity>& trigger);

    std::unordered_map<std::string, Ref<BaseCommand>> commands;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GridService> gridService;
};

}  // namespace brinehold
