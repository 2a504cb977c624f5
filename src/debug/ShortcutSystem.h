#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/dispatch/CommandCallback.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class DynamicTradeSpawnerSystem;
class GameEntity;
class LevelPersistentSystem;
class OrderListSystem;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;

/// The cheats behind the debug console: quick ways for a tester to change the player's state, the objects of the
/// loaded level and the progress records. The class-level ones look up what they need when called; the others use
/// the collaborators of the one instance.
class ShortcutSystem {
public:
    /// Stands in the XP event as its source, so that analytics can tell cheated XP apart.
    static constexpr char XP_TARGET[] = "debug_console";
    /// The ship level below the last.
    static constexpr int PENULTIMATE_SHIP_LEVEL = 149;

    static void AddXP(int xp);
    static void Add10000000XP() { AddXP(10'000'000); }
    static void Add1000000XP() { AddXP(1'000'000); }
    static void Add100000XP() { AddXP(100'000); }
    static void Add10000XP() { AddXP(10'000); }
    static void SpawnResources();
    static void SpawnEquipmentResources();
    static void SpawnSeastoneResources();
    static void SpawnEquipmentAllRarities(EquipmentSpecialtyType type);
    static void ReduceTimersRemainingTime();
    static void CompleteAllTutorials();
    static void Harvest();
    static void Merge();
    static void JumpToZone1Rev();
    static void EnableWorldMap();
    static void RemoveAllClouds();
    static void RemoveAllDeadland();
    static void RemoveAllSellables();
    /// Runs the spawn command at the origin of the world, so that its output lands on the nearest fitting cell.
    static void SpawnAtZero(const std::string& objectId, int count, bool animate = true, CommandAction onSpawned = {});
    /// Records an equipment or a figurehead that appeared on the grid in the ship's lists.
    static void RecordSpawnedShipItem(const Ref<GameEntity>& spawned);

    void LevelUpShipToPenultimateLevel() { LevelUpShip(PENULTIMATE_SHIP_LEVEL); }
    void LevelUpShipToLevel(int level) { LevelUpShip(level); }
    void LevelUpShip(int increaseTo);
    void ResetDynamicTrade();
    void AddReputation(int amount);
    void DestroyAllEnemyShips();
    void DestroyAllZoneBosses();
    void Add10000HC();
    void Add100000SC();
    void Add10000Plans();
    void AddBattleToken();
    void AddInvasionTicket();
    void ScaleTime();
    void ForceFillAllOrders();
    void ForceFillAllOrdersNoComplete();
    void CompleteTradeFleetOrder();
    void VisitAllIslands();
    void UnlockAllIslands();

private:
    static bool IsPvpLevel();
    static int CompleteShipOrder(const Ref<GameEntity>& entity);
    static void MoveToZoneAndLevel(const std::string& zoneId, const std::string& levelId);
    static void SpawnCrew(const std::vector<std::string>& ids, bool assign);
    static void SpawnEquipmentOnShip(const std::string& equipmentId, int level);
    static void FillAndComplete(const Ref<GameEntity>& entity);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<DynamicTradeSpawnerSystem> dynamicTradeSpawnerSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<LevelPersistentSystem> levelPersistent;
    Injected<DataProviderSystem> dataProvider;
    Injected<OrderListSystem> orderListSystem;
    Injected<CommandSystem> commandSystem;
};

}  // namespace brinehold
