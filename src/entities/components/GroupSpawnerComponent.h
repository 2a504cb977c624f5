#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/enums/GroupSpawnerType.h"

namespace brinehold {

/// Spawns a group of sea objects and keeps count of those that still live.
struct GroupSpawnerComponent {
    GroupSpawnerType type = GroupSpawnerType::None;
    int initGroupSize = 0;
    int maxSize = 0;
    std::string containedObjectId;
    std::vector<std::string> containedArrayObjectIds;
    /// The living members.
    std::vector<std::uint64_t> containedUniqueIds;
    bool destroyIfGroupEmpty = false;
    int cycleIndex = 0;

    bool IsFull() const;

    /// Both return whether the membership changed.
    bool AddInGroup(std::uint64_t uniqueId);
    bool RemoveFromGroup(std::uint64_t uniqueId);
};

}  // namespace brinehold
