#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/loot/LootCommand.h"
#include "data/records/save/Loot.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

class FactoryGUI;

/// "OBJ_CONTAINER": adds to a container's stock or, with a count of 0 or less, gives some of it out.
/// Whatever finds no room stays in the container.
class ObjectContainerCommand : public LootCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override;

    using Rewards = OrderedMap<std::string, int>;

    void ReleaseContainedObject(const CommandArguments& run, const std::string& objectId);
    /// None when the table is unknown, or the grid has no room for the roll.
    std::optional<std::vector<Loot>> LootToRelease(const CommandArguments& run, const std::string& lootId, int amount);
    /// Returns how many were placed or stored.
    int SpawnObject(const CommandArguments& run, const std::string& objectId, int amount);
    void SpawnLoot(const CommandArguments& run, const std::vector<Loot>& lootItems, int amount, Rewards& rewards);
    void FinishRelease(const CommandArguments& run, int amount, const Rewards& rewards);
    void TrackGenerator(const GameEntity& generator, int collected);
    static void UpdateHarvestedTypeAnalytics(const std::string& objectTypeId, int amount);

    Injected<FactoryGUI> factoryGUI;
};

}  // namespace brinehold
