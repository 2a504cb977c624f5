/*
 * Builds equipment records, orders them and hashes them. Order and hash use the same four members
 * as operator==, so equal records compare as 0 and hash alike.
 */
#include "data/records/save/RuntimeShipEquipmentData.h"

#include <tuple>
#include <utility>

#include "data/records/common/RecordHash.h"

namespace brinehold {

RuntimeShipEquipmentData::RuntimeShipEquipmentData(std::string id, std::uint64_t uniqueId, int level,
                                                   std::string levelLocatedId)
    : LevelLocatedId(std::move(levelLocatedId)), UniqueId(uniqueId), Level(level), Id(std::move(id)) {}

int RuntimeShipEquipmentData::CompareTo(const RuntimeShipEquipmentData& other) const {
    const auto order = std::tie(Id, UniqueId, Level, LevelLocatedId) <=>
                       std::tie(other.Id, other.UniqueId, other.Level, other.LevelLocatedId);
    // Reduces the ordering to -1, 0 or 1: a lesser id gives 0 - 1 = -1.
    return (order > 0) - (order < 0);
}

int RuntimeShipEquipmentData::GetHashCode() const {
    return HashOfMembers(Id, UniqueId, Level, LevelLocatedId);
}

}  // namespace brinehold
