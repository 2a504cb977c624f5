#pragma once

#include <string>
#include <vector>

#include "data/records/common/FloatRange.h"
#include "data/records/common/TableRoot.h"
#include "data/records/enums/GroupSpawnerType.h"
#include "data/records/island/ObjectData.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something at sea: a ship, an island, flotsam, or a spawner that keeps a group of them alive.
/// Every "on...Command" member is the id of a command; empty for none.
struct ZoneObjectData : ObjectData {
    /// The stats it starts with.
    std::string statsId;
    int level = 0;
    /// A zone counts as cleared with it still there.
    bool ignoreZoneCompletion = false;
    /// Saved with its zone.
    bool persistInZone = false;
    /// Gone at the next launch.
    bool sessionVolatile = false;
    /// What a Single spawner makes, or the loot id that a Loot spawner draws from.
    std::string singleGroupObjectId;
    GroupSpawnerType groupSpawnerType = GroupSpawnerType::None;
    /// What an Array, Cycle or Sequence spawner makes.
    std::vector<std::string> arrayGroupObjectIds;
    std::string onSpawnCommand;
    float groupSpawnRadius = 0;
    int groupInitSize = 0;
    int groupMaxSize = 0;
    /// The spawner goes with its last member.
    bool destroyIfGroupEmpty = false;
    /// When positive, scales the pirate level's respawn time and overrides the range.
    float groupSpawnTimeoutMultiplier = 0;
    /// Seconds.
    FloatRange groupSpawnTimeout;
    /// Its timer starts out stopped.
    bool disableTimeoutOnAwake = false;
    /// Its timer fires once.
    bool disableOnTimeout = false;
    std::string onShipCollectCommand;
    std::string onTimeoutCommand;
    std::string onDoubleTapCommand;
    std::string onDestroyCommand;
    std::string onTapCommand;
    std::string onLevelLoadCommand;
    std::string icon;
    std::string mapIconTemplate;
    std::string mapUIIcon;
    bool showOnMap = false;
    bool showIconOnCooldown = false;
    /// Grows stronger with the player's pirate level.
    bool appliesDifficultyScaling = false;
    /// Its timer follows the game clock.
    bool isTimeScalable = false;

    JSON_RECORD(ZoneObjectData, objectId, typeId, (viewTemplate, "template"), statsId, level, ignoreZoneCompletion,
                persistInZone, sessionVolatile, singleGroupObjectId,
                (groupSpawnerType, "groupSpawnerType", JsonField::EnumAsName), arrayGroupObjectIds, onSpawnCommand,
                groupSpawnRadius, groupInitSize, groupMaxSize, destroyIfGroupEmpty, groupSpawnTimeoutMultiplier,
                groupSpawnTimeout, disableTimeoutOnAwake, disableOnTimeout, onShipCollectCommand, onTimeoutCommand,
                onDoubleTapCommand, onDestroyCommand, onTapCommand, onLevelLoadCommand, icon, mapIconTemplate,
                mapUIIcon, showOnMap, showIconOnCooldown, appliesDifficultyScaling, isTimeScalable);
};

TABLE_ROOT(ZoneObjectsDataRoot, ZoneObjectData);

}  // namespace brinehold
