#pragma once

#include <string>
#include <vector>

#include "data/records/save/Loot.h"

namespace brinehold {

/// The loot that an object still holds for the player to take.
struct LootHolderComponent {
    using Loot = brinehold::Loot;

    /// The loot table that filled it.
    std::string triggerLootId;
    std::vector<Loot> remainingLoot;

    /// Takes one piece from the first loot of this object.
    void ConsumeObject(const std::string& objectId);
    /// Takes the whole of the first loot that has exactly this amount of the object.
    void ConsumeObject(const std::string& objectId, int amount);
    /// A heap of gold or gems counts as one piece.
    int GetTotalLootCount() const;
};

}  // namespace brinehold
