#pragma once

#include "commands/loot/LootCommand.h"

namespace brinehold {

struct Loot;

/// "SPAWN_LOOT": hands out the next item of a chest or a crate, which goes when it is empty.
/// An object for which there is no room stays inside.
class SpawnLootCommand : public LootCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override { ChainAndNotify(run); }

    static void AnnounceOpening(const GameEntity& holder);
    void HandOut(const CommandArguments& run, const Loot& item);
    void SpawnGridObjectCallback(const CommandArguments& run, const Ref<GameEntity>& spawned);
    void BookFigurehead(const Ref<GameEntity>& spawned);
    /// Does nothing while there is loot left.
    void DestroyLootHolder(const CommandArguments& run);
    static void UpdateTasks(const GameEntity& holder);
};

}  // namespace brinehold
