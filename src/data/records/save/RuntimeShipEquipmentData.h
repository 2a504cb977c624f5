#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A weapon, a piece of armour or a figurehead that the player owns.
/// Two records are the same piece when all four members agree, so compare the records and not their Refs.
struct RuntimeShipEquipmentData {
    RuntimeShipEquipmentData() = default;
    RuntimeShipEquipmentData(std::string id, std::uint64_t uniqueId, int level, std::string levelLocatedId);

    /// The level on whose grid it lies.
    std::string LevelLocatedId;
    std::uint64_t UniqueId = 0;
    int Level = 0;
    std::string Id;

    bool operator==(const RuntimeShipEquipmentData& other) const = default;

    /// Orders by id, unique id, level and location: negative when this piece comes first.
    int CompareTo(const RuntimeShipEquipmentData& other) const;
    int GetHashCode() const;

    JSON_RECORD(RuntimeShipEquipmentData, LevelLocatedId, UniqueId, Level, Id);
};

}  // namespace brinehold
