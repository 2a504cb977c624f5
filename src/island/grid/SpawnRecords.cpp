/*
 * Builds spawn commands in layers: each loaded variant starts from a simpler one and changes only
 * what differs. Every call makes a fresh record, so callers may go on to adjust it.
 */
#include "island/grid/SpawnRecords.h"

#include "app/base/constants/CommandTypes.h"
#include "commands/dispatch/CommandRecords.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"

namespace brinehold::SpawnRecords {

Ref<CommandData> NewObject(const std::string& objectId, int level) {
    const Ref<CommandData> command = CommandRecords::SpawnOnGrid(objectId);
    command->level = level;
    return command;
}

Ref<CommandData> LoadedObject(const std::string& objectId, int level) {
    const Ref<CommandData> command = NewObject(objectId, level);
    command->animate = false;
    command->triggerSpawnCommand = false;
    // The two triggers are switched together, so a loaded object does not run its spawn command
    // again.
    command->triggerLevelLoadCommand = true;
    return command;
}

Ref<CommandData> LoadedDeadLand(const std::string& objectId, int level, const Ref<GridObjectData>& contained) {
    const Ref<CommandData> command = LoadedObject(objectId, level);
    // With nothing inside, both payload keys stay absent and the land is an ordinary loaded
    // object.
    if (contained) {
        command->payload[Constants::COMMAND_DEAD_LAND_CONTAINED_GRID_OBJECT_KEY] = contained;
        command->payload[Constants::COMMAND_SPAWN_ON_GRID_FOOTPRINT_PAYLOAD_KEY] = contained->footprintData;
    }
    return command;
}

Ref<CommandData> LoadedCrewMember(const std::string& crewId) {
    const Ref<CommandData> command = LoadedObject(crewId);
    // Only the type changes; the flags for a loaded object stay as they were set.
    command->type = Constants::COMMAND_SPAWN_CREW;
    return command;
}

}  // namespace brinehold::SpawnRecords
