#pragma once

#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "store/black_market/BlackMarketItemViewPresenter.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/widgets/PooledRows.h"

namespace brinehold {

class CameraService;
class CommandSystem;
class CurrencyPanelSystem;
class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GUIService;
class GameEntity;
class GridService;
class BlackMarketSystem;
class ObjectSelectorHUDSystem;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;

/// Coral's stock: a few goods, some kept back until the player's repute is high enough, for gold or gems. What is
/// bought here stays bought until the next restock, even when the tent is closed and opened again.
class BlackMarketViewPresenter : public PanelPresenter, public IEventListener<>, public IEventListener<int> {
public:
    static constexpr char BlackMarketSource[] = "black_market";

    void SetData(const Ref<GameEntity>& marketEntity);
    void BuyItem(const Ref<BlackMarketItem>& item, const Handle<BlackMarketItemViewPresenter>& view);
    void Close();
    void ShowInformationPanel();

    void Receive(const std::string& /*eventId*/) override { BuildItems(); }
    void Receive(const std::string& /*eventId*/, const int& /*points*/) override { BuildItems(); }

private:
    void Awake() override;
    void OnAppear() override;
    void Update() override;
    void OnDestroy() override;
    /// Whether the tent that the panel shows still stands; it forgets one that is gone.
    bool StandsYet();
    void BuildItems();
    void ReleaseItemViews();
    void ShowCountdown();
    bool Pay(const BlackMarketItem& item);
    void Deliver(const Ref<BlackMarketItem>& item);
    void OnSpawned(const Ref<GameEntity>& spawned);
    int Reputation() const;
    void StopListening();

    Child<Button> closeButton{this, "closeButton"};
    Child<Button> closeBackgroundButton{this, "closeBackgroundButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Node> itemContainer{this, "itemContainer"};
    Child<Text> timerText{this, "timerText"};

    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeCurrencyDataService> currency;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progression;
    Injected<RuntimeShipDataService> shipService;
    Injected<CurrencyPanelSystem> currencyHud;
    Injected<CommandSystem> commandSystem;
    Injected<CameraService> cameraService;
    Injected<GridService> gridService;
    Injected<FactoryGUI> floatingText;
    Injected<EntityFactory> entityFactory;
    Injected<ObjectSelectorHUDSystem> objectSelector;
    Injected<BlackMarketSystem> blackMarketSystem;

    Ref<GameEntity> blackMarketEntity;
    PooledRows createdItemsCache;
    std::vector<Handle<BlackMarketItemViewPresenter>> itemViews;
    std::vector<Ref<GameEntity>> spawnedObjects;
};

/// What the black market is, and how repute opens its better goods.
class BlackMarketInformationPanelViewPresenter : public PanelPresenter {
public:
    void Close();

private:
    void Awake() override;

    Child<Button> closeButton{this, "closeButton"};
    Injected<GUIService> guiService;
};

}  // namespace brinehold
