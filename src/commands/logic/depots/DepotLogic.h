#pragma once

#include <string>
#include <utility>
#include <vector>

#include "commands/logic/depots/IDepotLogic.h"
#include "data/records/save/Loot.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class IGameLogic;
class RuntimeCurrencyDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TimeService;
struct DepotData;
struct GridObjectData;

/// The depots of claimed islands. At intervals a depot's crew harvests all raw resources of its island into a
/// shipment and adds a tax in gold; nothing more is harvested until that has been collected on the home island.
/// All times are the server's. Deliveries are in "DepotDeliveries.cpp".
class DepotLogic : public IDepotLogic {
public:
    DepotLogic(IGameLogic& gameLogic, Ref<RuntimeLevelDataService> runtimeLevelDataService)
        : gameLogic(gameLogic), runtimeLevelDataService(std::move(runtimeLevelDataService)) {}

    void Upgrade(const Ref<GameEntity>& depotId, bool useHc) override;
    void ConfirmUpgrade(const Ref<GameEntity>& depotId, bool useHc) override;
    void IncreaseDepotCrew(const Ref<GameEntity>& depotId) override;
    void CollectShipment() override;
    void SkipHarvest(const Ref<GameEntity>& depotEntity) override;

    int MaxLevel() override;
    std::vector<OrderItemData> GetUpgradeRequirements(int level) override;
    DepotInfo GetDepotInfo(const Ref<GameEntity>& depot) override;
    DepotDeliveryInfo GetDepotDeliveryInfo(const Ref<GameEntity>& depot) override;
    std::vector<ShipmentDepot> GetAllShipmentsDepots() override;

private:
    using Crew = std::vector<Ref<RuntimePlayerCrewMemberData>>;

    DateTime Now() const;
    Ref<DepotData> DataOfLevel(int level);
    void SpendGems(const std::string& purpose, int cost, const GameEntity& depot);
    void ShowState(const GameEntity& depot, const DepotInfo& info) const;

    /// Starts the clock of a depot that has never delivered.
    DateTime NextDelivery(int level, const Crew& crew, DateTime& lastDeliveryTime);
    void AddShipment(std::vector<Loot>& shipment, const GridObjectData& rawData);
    Loot TaxOf(const std::string& depotId, int level);

    // On the loaded island.
    bool DeliverIfDue(const Ref<GameEntity>& depot);
    void Deliver(const Ref<GameEntity>& depot);
    void HarvestRaw(const Ref<GameEntity>& entity);

    // In the record of an island.
    void DeliverIfDue(RuntimeGridObjectData& depot, RuntimeLevelData& island);
    void HarvestRaw(const Ref<RuntimeGridObjectData>& object, RuntimeLevelData& island);
    /// What a harvested resource grows back into.
    Ref<GridObjectData> GetRawResourceData(const std::string& objectId);

    /// The same worth in the fewest objects.
    std::vector<Loot> Consolidate(const std::vector<Loot>& loot);
    void SpawnCrate(const std::vector<Loot>& loot);

    IGameLogic& gameLogic;
    const Ref<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DatabaseService> databaseService;
    Injected<TimeService> timeService;
};

}  // namespace brinehold
