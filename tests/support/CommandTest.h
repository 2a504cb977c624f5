/*
 * Gives tests a short way to run a command through the real command system and see what it
 * reported. Execute is the centre: Spawn and FillGrid build a command record and pass it through
 * there, while the remaining helpers read the grid, the tables and the save to check the outcome.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "support/GameTest.h"

namespace brinehold {

/// Runs commands in the real game, on the first island.
class CommandTest : public GameTest {
protected:
    using Reports = std::vector<CommandCallback>;

    explicit CommandTest(const PlayerOptions& options = {}) : GameTest(options) {}

    /// A record, or the id of one. It acts where the trigger stands.
    Reports Execute(CommandData record, const Ref<GameEntity>& trigger = {}) {
        // The callback writes into this local list by reference, so the list returned holds the
        // reports made before the command system's call comes back.
        Reports results;
        const auto note = [&](const CommandCallback& result) { results.push_back(result); };
        Get<CommandSystem>().Execute(note, MakeRef<CommandData>(std::move(record)), trigger);
        return results;
    }
    Reports Execute(const std::string& commandId, const Ref<GameEntity>& trigger) {
        // The row is copied into the by-value parameter, so the move in the other overload empties
        // the copy and not the table's record.
        return Execute(*Tables().GetCommandData(commandId), trigger);
    }

    Ref<GameEntity> Spawn(const std::string& objectId, int level = 0) {
        // Needs at least one report: at(0) throws when the command gave none.
        return Execute({.type = "SPAWN_ON_GRID", .output = objectId, .level = level, .count = 1}).at(0).spawned;
    }

    /// Covers the island and the deck with salt.
    void FillGrid(int cellsLeftFree = 0) {
        // With 40 cells free and cellsLeftFree at 3, the count is 37.
        const int free = Grid().GetFreeSpacesCount({"grid", "ship"});
        Execute({.type = "SPAWN_ON_GRID", .output = "salt_0", .count = free - cellsLeftFree, .animate = false});
    }

    int CountOf(const std::string& objectId) {
        return static_cast<int>(Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(objectId).size());
    }
    Ref<GameEntity> Find(const std::string& objectId) { return Get<SceneSystem>().GetEntityWithObjectId(objectId); }

    GridService& Grid() { return Get<GridService>(); }
    DataProviderSystem& Tables() { return Get<DataProviderSystem>(); }
    Ref<RuntimePlayerData> PlayerData() { return Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
    Ref<RuntimeShipData> ShipData() { return Get<RuntimeShipDataService>().GetRuntimeShipData(); }
};

}  // namespace brinehold
