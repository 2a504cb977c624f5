#pragma once

#include <cstdint>
#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Variant.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// One instruction of the command language, either a row of the command table or built in code.
/// The type picks the handler, which decides what the other members mean.
struct CommandData {
    std::string id;
    /// Such as "SPAWN_ON_GRID".
    std::string type;
    /// Removes the entity that set it off before anything else happens.
    bool destroyTrigger = false;
    /// Usually the object id to produce.
    std::string output;
    int level = 0;
    int count = 0;
    /// Runs afterwards, along with the effect, the sound and the tutorial trigger.
    std::string chainedCommand;
    std::string vfx;
    std::string audioId;
    std::string tutorialTrigger;
    bool animate = true;
    /// What it spawns runs its own spawn command.
    bool triggerSpawnCommand = true;
    bool triggerLevelLoadCommand = false;
    /// Set in code: spawned crew get a fresh unique id in place of uniqueId.
    bool createNew = false;
    std::uint64_t uniqueId = 0;
    /// Further arguments by name.
    OrderedMap<std::string, Variant> payload;

    JSON_RECORD(CommandData, id, type, destroyTrigger, output, level, count, chainedCommand, vfx, audioId,
                tutorialTrigger, animate, triggerSpawnCommand, triggerLevelLoadCommand, createNew, uniqueId, payload);
};

TABLE_ROOT(CommandDataRoot, CommandData);

}  // namespace brinehold
