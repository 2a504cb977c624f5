#pragma once

#include <string>
#include <vector>

#include "commands/loot/LootCommand.h"
#include "data/records/save/Loot.h"

namespace brinehold {

struct CommandCallback;
struct LootHolderComponent;

/// "SPAWN_UNLOCKED_LOOT": a locked chest gives way to its open twin, which takes over its loot.
class SpawnOnGridUnlockedLootCommand : public LootCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;

    void TrackChestUnlock(const std::string& objectId, const std::vector<Loot>& rewards);
    static void SetLootData(const CommandCallback& report, const LootHolderComponent& loot);
};

}  // namespace brinehold
