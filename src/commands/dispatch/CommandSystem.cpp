/*
 * Narrows the ways of starting a command down to one call with a record, a position, a cell and a
 * trigger, which looks the handler up by the record's type and runs it at once. The id forms fetch
 * the row first; the forms short of a place work it out and pass it on. Handlers must be
 * registered before a command of their type runs. A handler may call back in here, so a nested
 * failure that throws climbs through the outer command's stages until a form without a place logs
 * it or the first caller gets it.
 */
#include "commands/dispatch/CommandSystem.h"

#include <exception>

#include "commands/dispatch/BaseCommand.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace brinehold {

// A key that is taken keeps its first handler, as `emplace` does not overwrite. The handler gets
// its pointer back to this system here, before a run can need it for chained commands.
CommandSystem& CommandSystem::AddCommand(const std::string& key, const Ref<BaseCommand>& command) {
    command->commandSystem = this;
    if (!commands.emplace(key, command).second) {
        throw ArgumentError("The command type " + key + " has a handler already.");
    }
    return *this;
}

void CommandSystem::Execute(const CommandAction& callback, std::string_view commandId, const Ref<GameEntity>& trigger) {
    if (commandId.empty()) {
        return;
    }
    Ref<CommandData> commandData;
    // Only the lookup is guarded here, because the record form called below catches and logs its
    // own failures. Each failure is thus logged once.
    try {
        commandData = FindCommand(commandId);
    } catch (const std::exception& error) {
        LogFailure(commandId, error);
        return;
    }
    Execute(callback, commandData, trigger);
}

void CommandSystem::Execute(const CommandAction& callback, std::string_view commandId, Vector3 executePos,
                            const Ref<GameEntity>& trigger) {
    if (!commandId.empty()) {
        Execute(callback, FindCommand(commandId), executePos, trigger);
    }
}

void CommandSystem::Execute(const CommandAction& callback, std::string_view commandId,
                            const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger) {
    if (!commandId.empty()) {
        Execute(callback, FindCommand(commandId), executeCell, trigger);
    }
}

void CommandSystem::Execute(const CommandAction& callback, std::string_view commandId, Vector3 executePos,
                            const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger) {
    if (!commandId.empty()) {
        Execute(callback, FindCommand(commandId), executePos, executeCell, trigger);
    }
}

void CommandSystem::Execute(const CommandAction& callback, const Ref<CommandData>& commandData,
                            const Ref<GameEntity>& trigger) {
    // A missing record ends in this handler too: `HandlerOf` throws for it, and the log names it
    // "no command". Stages that ran before a throw are not undone.
    try {
        ExecuteAtTrigger(callback, commandData, trigger);
    } catch (const std::exception& error) {
        // What a crash report would name the command by.
        const std::string command = !commandData               ? std::string("no command")
                                    : !commandData->id.empty() ? commandData->id
                                                               : commandData->type + " : " + commandData->output;
        LogFailure(command, error);
    }
}

void CommandSystem::LogFailure(std::string_view command, const std::exception& error) {
    Log::Warning(std::string(FailureLogPrefix) + "error: " + std::string(command) + ": " + error.what());
}

void CommandSystem::Execute(const CommandAction& callback, const Ref<CommandData>& commandData, Vector3 executePos,
                            const Ref<GameEntity>& trigger) {
    Execute(callback, commandData, executePos, CellNearest(executePos), trigger);
}

void CommandSystem::Execute(const CommandAction& callback, const Ref<CommandData>& commandData,
                            const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger) {
    // The trigger's pivot wins even when the trigger stands away from the cell. The cell's
    // position is the fallback, so a caller must give at least one of the two.
    const Vector3 position = trigger ? trigger->HUDPivot() : executeCell->position();
    Execute(callback, commandData, position, executeCell, trigger);
}

void CommandSystem::Execute(const CommandAction& callback, const Ref<CommandData>& commandData, Vector3 executePos,
                            const Ref<GameEntity>& executeCell, const Ref<GameEntity>& trigger) {
    // The run holds copies: the caller's references may point into components that the command destroys.
    HandlerOf(commandData).ExecuteCommand({callback, commandData, executePos, executeCell, trigger});
}

Ref<CommandData> CommandSystem::FindCommand(std::string_view commandId) const {
    Ref<CommandData> commandData = dataProviderSystem->GetCommandData(std::string(commandId));
    if (!commandData) {
        throw ArgumentError("The command table has no row " + std::string(commandId) + ".");
    }
    return commandData;
}

// Both failures throw, so a caller can use the returned reference straight away.
BaseCommand& CommandSystem::HandlerOf(const Ref<CommandData>& commandData) const {
    if (!commandData) {
        throw ArgumentError("There is no such command.");
    }
    const auto found = commands.find(commandData->type);
    if (found == commands.end()) {
        throw ArgumentError("The command type " + commandData->type + " has no handler.");
    }
    return *found->second;
}

Ref<GameEntity> CommandSystem::CellNearest(Vector3 position) const {
    return gridService->GetClosestCell(position, /*empty=*/false, {}, "");
}

void CommandSystem::ExecuteAtTrigger(const CommandAction& callback, const Ref<CommandData>& commandData,
                                     const Ref<GameEntity>& trigger) {
    Vector3 position = trigger ? trigger->HUDPivot() : Vector3();
    // A trigger that stands on the grid supplies its own pivot cell; one off the grid, or none,
    // takes the cell nearest the position.
    const bool standsOnGrid = trigger && trigger->hasGrid() && trigger->grid().pivot;
    const Ref<GameEntity> cell = standsOnGrid ? trigger->grid().pivot : CellNearest(position);
    // A position of exactly zero counts as unknown and is replaced by the cell's, once the cell
    // has been found from it. Without a trigger the search starts at (0, 0, 0); if the nearest
    // cell lies at (2, 0, 1), the command acts at (2, 0, 1). With no cell either, the position
    // stays at the origin.
    if (cell && position.SqrMagnitude() == 0) {
        position = cell->position();
    }
    Execute(callback, commandData, position, cell, trigger);
}

}  // namespace brinehold
