#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "island/trade/TradeRecords.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TutorialService;
struct BlackMarketItemData;

/// Opens the smuggler's tent at the level at which the tribes appear, and restocks it whenever its timer runs out: the
/// building itself on the home island, and its record while the player is away. Buying is the screen's business.
class BlackMarketSystem : public IInitializeSystem,
                          public IExecuteSystem,
                          public ITearDownSystem,
                          public IEventListener<int>,
                          public IEventListener<std::string> {
public:
    using ItemRows = std::vector<Ref<BlackMarketItemData>>;

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const int& level) override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

    int BlackMarketUnlockLevel();
    bool UnlockLevelReached(int piratePower);
    /// None away from the home island.
    Ref<GameEntity> GetBlackMarketEntity() const;
    Ref<RuntimeGridObjectData> GetBlackMarketRuntimeGridObjectData();

    /// The first stock. A market that is open already is reported and left alone.
    void InitialiseBlackMarket();
    void RefreshBlackMarket(const Ref<GameEntity>& blackMarketEntity);
    /// Restocks the saved market, which is looked up when none is given.
    void UpdateRuntimeGridObjectDataState(Ref<RuntimeGridObjectData> gridObjectData = {});
    void SetGridObjectViewState(const Ref<GameEntity>& blackMarketEntity);
    void FireBlackMarketStateUpdateEvent();

    // Each draws anew: one item for every slot of the table, the lowest slot first.
    TradeRecords::MarketItems GetNewBlackMarketItems();
    std::vector<RuntimeActiveBlackMarketItemData> GetNewRuntimeBlackMarketItems();
    ItemRows GetWeightedBlackMarketItemDataList();
    /// The draw includes 0, which gives the first item one chance more than its weight.
    static Ref<BlackMarketItemData> SelectWeightedBlackMarketItem(const ItemRows& slotItems, int accumulatedWeight);

private:
    bool IsUnlocked();
    void RestartTimer();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
