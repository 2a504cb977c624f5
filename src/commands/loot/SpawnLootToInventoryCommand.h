#pragma once

#include <vector>

#include "commands/loot/LootCommand.h"
#include "data/records/save/Loot.h"

namespace brinehold {

/// "SPAWN_LOOT_TO_INVENTORY": rolls a loot table into the inventory. What belongs on a grid comes in a crate, or by
/// mail when there is no room for one.
class SpawnLootToInventoryCommand : public LootCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    bool TrySpawnCrate(Vector3 position, const std::vector<Loot>& contents);
};

}  // namespace brinehold
