/*
 * Builds command records in memory, filling in just the members that each kind needs and leaving
 * the others at their defaults, so that they can be run without a row in the command table.
 */
#include "commands/dispatch/CommandRecords.h"

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/WorldIds.h"
#include "commands/collecting/AddPirateXPCommand.h"
#include "data/records/commands/CommandData.h"

namespace brinehold {

Ref<CommandData> CommandRecords::SpawnOnGrid(const std::string& objectId, int count) {
    return MakeRef<CommandData>(
        CommandData{.type = Constants::COMMAND_SPAWN_ON_GRID, .output = objectId, .count = count});
}

// An amount of 50 becomes a `count` of 50, while the target travels in the payload.
Ref<CommandData> CommandRecords::AddXp(int amount, const std::string& target) {
    const auto record = MakeRef<CommandData>(CommandData{
        .type = Constants::COMMAND_ADD_XP_COMMAND, .count = amount, .vfx = Constants::OBJECT_ID_FLOATING_TEXT_XP});
    record->payload.Add(AddPirateXPCommand::TARGET_PAYLOAD, target);
    return record;
}

}  // namespace brinehold
