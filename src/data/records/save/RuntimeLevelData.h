#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/save/RuntimeCrewObjectData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Everything on one level as it was when the level was last saved.
struct RuntimeLevelData {
    std::string levelId;
    DateTime date;
    std::vector<Ref<RuntimeGridObjectData>> runtimeGridObjects;
    std::vector<Ref<RuntimeZoneObjectData>> runtimeZoneObjects;
    std::vector<Ref<RuntimeCrewObjectData>> runtimeCrewObjectData;
    /// The image of the territory claimed in a zone.
    std::optional<std::vector<std::uint8_t>> mapForeground;
    /// A land healer is waiting there.
    bool notificationActive = false;
    /// It was made from the map for a level that has never been loaded, so its pirates and equipment are new to the
    /// player.
    bool isBuiltFromMap = false;

    JSON_RECORD(RuntimeLevelData, levelId, date, runtimeGridObjects, runtimeZoneObjects, runtimeCrewObjectData,
                mapForeground, notificationActive, isBuiltFromMap);
};

}  // namespace brinehold
