#pragma once

#include <string>
#include <vector>

#include "data/records/common/FloatRange.h"
#include "data/records/common/TableRoot.h"
#include "data/records/island/ObjectData.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Something that stands on an island or a deck: a resource, a chest, a building, a piece of equipment, the ship.
/// Every "on...Command" member is the id of a command; empty for none.
struct GridObjectData : ObjectData {
    /// The cells it covers, row by row. Empty for a single cell.
    std::vector<std::vector<int>> footprintData;
    /// Gives up its cell to an object dropped on it.
    bool canSwap = false;
    /// The cell types that can carry it.
    std::vector<std::string> positionOnTypeCells;
    /// Its tier, from 0.
    int level = 0;
    bool canDrag = false;
    /// Saved with its level.
    bool persistInLevel = false;
    /// Gone at the next launch.
    bool sessionVolatile = false;
    std::string onDragEndCommand;
    std::string onTapCommand;
    std::string onDoubleTapCommand;
    std::string onLevelLoadCommand;
    /// The first time the player ever gets one.
    std::string onDiscoverCommand;
    std::string onSpawnCommand;
    std::string onDestroyCommand;
    std::string onHarvestCommand;
    /// Its timer starts out stopped.
    bool disableTimeoutOnAwake = false;
    /// Its timer fires once.
    bool disableOnTimeout = false;
    /// Time left over after the timer fires is credited to whatever it turns into.
    bool forwardTimeOnTimeout = false;
    std::string onTimeoutCommand;
    /// When it is opened with gems.
    std::string onPremiumUnlockCommand;
    /// Seconds; each cycle draws its own length.
    FloatRange timeout;
    /// The object it produces or stores.
    std::string containObject;
    /// How many it holds. Positive on tier 0, it makes the whole chain split by capacity.
    int containerStorage = 0;
    std::string orderListId;
    /// How fast it repairs the ship.
    float hpPerSecond = 0;
    float shipHpExtension = 0;
    float shipSpeedExtension = 0;
    float shipAccelerationExtension = 0;
    int softCurrencyPrice = 0;
    int hardCurrencyPrice = 0;
    std::string icon;
    std::string mapIslandIconTemplate;
    /// Its timer follows the game clock.
    bool isTimeScalable = false;
    bool disableSkipButton = false;

    JSON_RECORD(GridObjectData, objectId, typeId, (viewTemplate, "template"), footprintData, canSwap,
                positionOnTypeCells, level, canDrag, persistInLevel, sessionVolatile, onDragEndCommand, onTapCommand,
                onDoubleTapCommand, onLevelLoadCommand, onDiscoverCommand, onSpawnCommand, onDestroyCommand,
                onHarvestCommand, disableTimeoutOnAwake, disableOnTimeout, forwardTimeOnTimeout, onTimeoutCommand,
                onPremiumUnlockCommand, timeout, containObject, containerStorage, orderListId, hpPerSecond,
                shipHpExtension, shipSpeedExtension, shipAccelerationExtension, softCurrencyPrice, hardCurrencyPrice,
                icon, mapIslandIconTemplate, isTimeScalable, disableSkipButton);
};

TABLE_ROOT(GridObjectDataRoot, GridObjectData);

}  // namespace brinehold
