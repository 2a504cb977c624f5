#pragma once

#include "commands/loot/LootCommand.h"

namespace brinehold {

class CameraService;
class HUD_Service;
struct GridObjectData;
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
    /// The free cell nearest the holder where a one-cell object can be seen once it lands: on screen, clear of the
    /// holder's own picture, which hides the cells behind it, and of every badge. None where no such cell is free.
    Ref<GameEntity> SeenCellNear(const GameEntity& holder, const GridObjectData& object) const;

    Injected<CameraService> cameraService;
    Injected<HUD_Service> hudService;
};

}  // namespace brinehold
