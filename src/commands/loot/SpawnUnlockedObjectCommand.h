#pragma once

#include <string>

#include "commands/loot/LootCommand.h"

namespace brinehold {

struct CrewMemberData;

/// "SPAWN_UNLOCKED_OBJECT": a cage or the like gives way to the pirate or the object that it held.
class SpawnUnlockedObjectCommand : public LootCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override { ChainAndNotify(run); }

    void SpawnCrew(const CommandArguments& run, const Ref<CrewMemberData>& crewObject);
    bool SpawnGridObject(const CommandArguments& run);
    void SpawnGridObjectCallback(const Ref<GameEntity>& spawned, const std::string& triggerId);
};

}  // namespace brinehold
