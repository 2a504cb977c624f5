/*
 * Keeps a group's member ids free of duplicates and refuses new ones once maxSize is reached.
 */
#include "entities/components/GroupSpawnerComponent.h"

#include <algorithm>

namespace brinehold {

// With a maxSize of 0 or less even an empty group counts as full.
bool GroupSpawnerComponent::IsFull() const {
    return std::ssize(containedUniqueIds) >= maxSize;
}

bool GroupSpawnerComponent::AddInGroup(std::uint64_t uniqueId) {
    if (IsFull() || std::ranges::find(containedUniqueIds, uniqueId) != containedUniqueIds.end()) {
        return false;
    }
    containedUniqueIds.push_back(uniqueId);
    return true;
}

bool GroupSpawnerComponent::RemoveFromGroup(std::uint64_t uniqueId) {
    return std::erase(containedUniqueIds, uniqueId) > 0;
}

}  // namespace brinehold
