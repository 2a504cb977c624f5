#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/ShipStatType.h"
#include "entities/hud/HUD_Object.h"
#include "island/orders/OrderListStateChange.h"
#include "island_hud/orders/OrderSupply.h"
#include "platform/core/Action.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class FactoryGUI;
class GUIService;
class GridService;
class IGameServices;
class Image;
class InventoryService;
class NavigationHUDSystem;
class ObjectSelectorHUDSystem;
class OrderCostComponentHUD;
class OrderListCompletedComponentHUD;
class OrderListComponentHUD;
class OrderListDiscoverComponentHUD;
class OrderListShipUnlockComponentHUD;
class OrderListSystem;
class OrderListUnderCompletionComponentHUD;
class RectTransform;
class RuntimeCurrencyDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class ShipPartUpgradeService;
class SpriteAtlasService;
class StatViewPresenter;
class Text;
class TutorialService;
struct OrderListButtonInteractionTutorialEvent;
struct OrderListData;

/// The card over a selected object that shows its order, and lets the player fill it, pay for it, hurry it and collect
/// it. It is put together from pooled parts: a rebuild refreshes those that it has, and a change of state returns them.
///
/// The rows are in OrderListRows.cpp and the cost buttons in OrderListPayments.cpp. Any click may complete the order,
/// which cleans this HUD up and may destroy its object.
class OrderListExpandHUD : public HUD_Object,
                           public IEventListener<Ref<GameEntity>>,
                           public IEventListener<OrderListStateChange>,
                           public IEventListener<std::string> {
public:
    /// How much further the camera looks for each block of the card.
    static constexpr float DYNAMIC_CAMERA_FOCUS_OFFSET = 0.5f;

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;
    void Receive(const std::string& eventId, const OrderListStateChange& value) override;
    void Receive(const std::string& eventId, const std::string& itemType) override;
    /// Keeps the card below the currency counters: over an object near the top of the screen it would hide them.
    void UpdateHUD() override;

    virtual void InfoButtonHandler();
    virtual void UpdateOrderComponents();

protected:
    void Awake() override;

    virtual void HandleOrderState(const Ref<OrderListData>& orderListData);
    /// Runs after each layout pass.
    virtual void RebuildLayout() {}
    virtual void ShowBottomComponent();
    virtual void DisableAllComponents(bool disableHints);

    void SetCurrencyButtonsAlignmentAsVertical();
    void SetCurrencyButtonsAlignmentAsHorizontal();
    void UpdateTitleText();
    void SetInfoButtonInteractable(bool interactable);
    void ShowUpgradeEffect();
    void CreateOrderListRequirements(const Ref<OrderListData>& data);
    void ShowOrderItems(const Ref<OrderListData>& data);
    void ShowSCOrderCost(const Ref<OrderListData>& data);
    void ShowHCOrderCost(const Ref<OrderListData>& data);
    void OnPurchaseWithSC(const Ref<OrderListData>& data);
    void OnPurchaseWithHC(const Ref<OrderListData>& data, int currentCost);
    void ShowUnderCompletionComponent(const Ref<OrderListData>& data);
    void ShowCompletedComponent();
    void ShowDiscoveryComponent(const Ref<OrderListData>& data);
    void ShowUnlockAtShipLevelComponent(const Ref<OrderListData>& data);
    bool HasEnoughSpaceForCompletion() const;
    void FocusCameraOnOrder();
    static ShipStatType GetShipStatType(const std::string& typeId);

    Child<RectTransform> componentsParent{this, "componentsParent"};
    OptionalChild<RectTransform> bottomComponentsParent{this, "bottomComponentsParent"};
    Child<Text> title{this, "title"};
    Child<Image> infoIcon{this, "infoIcon"};
    Child<Button> infoButton{this, "infoButton"};
    Setting<int> defaultVerticalDynamicContentCount{this, "defaultVerticalDynamicContentCount"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<ShipPartUpgradeService> shipPartUpgradeService;
    Injected<NavigationHUDSystem> navigationHUDSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<InventoryService> inventoryService;
    Injected<DataProviderSystem> dataProvider;
    Injected<OrderListSystem> orderListSystem;
    Injected<TutorialService> tutorialService;
    Injected<SceneSystem> sceneSystem;
    Injected<GridService> gridService;
    Injected<IGameServices> services;
    Injected<FactoryGUI> factoryGui;
    Injected<GUIService> guiService;

    int verticalDynamicContentCount = 0;

private:
    bool IsInUse() const { return entity && GetNode().ActiveSelf(); }
    /// The lower edge of the currency counters on the screen, when they are shown.
    std::optional<float> CountersBottom();
    bool HasOrderList() const;
    void OnButtonInteraction(const OrderListButtonInteractionTutorialEvent& message);
    void UpdateInfoButton();
    void ShowOrder(const Ref<OrderListData>& data);
    Routine LayOut();
    Handle<Node> CreatePart(const std::string& componentId, const Handle<Node>& parent);
    /// Makes the part unless it is there already.
    template <class Part>
    void EnsurePart(Handle<Part>& part, const std::string& componentId, const Handle<Node>& parent) {
        if (!part) {
            part = CreatePart(componentId, parent)->GetScript<Part>();
        }
    }
    void ShowAtFinger(const std::string& message, float raisedBy = 0);

    // Rows.
    void ShowRowsOpenWhileLocked(const OrderListData& data);
    /// Both make the row or refresh it. They return false when a row is left whose order has gone.
    bool ShowObjectRow(const std::string& objectId);
    bool ShowTypeRow(const std::string& typeId);
    bool RefreshRow(const std::string& orderId, bool canCollect);
    void CreateObjectOrderComponent(const std::string& objectId);
    void CreateTypeOrderComponent(const std::string& typeId);
    void CreateOrderComponent(const std::string& orderId, const std::string& orderIcon, const std::string& componentId,
                              bool canCollect, Action<> collectOrderAction, Action<> cannotCollectOrderAction);
    bool IsUnlimited(const std::string& orderId) const;
    void CollectGridLocatedObjectOrder(const std::string& objectId);
    void CollectTypeOrder(const std::string& typeId);
    void CollectInventoryLocatedTypeOrder(const std::string& itemType, const std::string& orderId);
    void UpdateOrderList(const Ref<GameEntity>& ingredient, const std::string& orderId, float duration);
    /// A change of state rebuilds the card by itself.
    void RebuildIfStillIn(OrderListState state);
    void CannotCollectItem(const std::string& itemId, bool isObject);
    void ShowHint(const std::string& orderId);

    // Payments.
    /// Tells the player when there is none.
    bool CheckSpaceForCompletion();
    void ForceFill(const Ref<OrderListData>& data, int cost);

    OrderSupply supply;
    Handle<Node> buttonsParent;
    std::vector<Handle<OrderListComponentHUD>> orderListComponents;
    std::map<std::string, Handle<OrderListComponentHUD>> orderListComponentCache;
    Handle<Node> extensionHUDObject;
    Handle<StatViewPresenter> upgradeEffectStatViewPresenter;
    Handle<OrderCostComponentHUD> orderCostComponentSoftCurrency;
    Handle<OrderCostComponentHUD> orderCostComponentHardCurrency;
    Handle<OrderListUnderCompletionComponentHUD> underCompletionComponent;
    Handle<OrderListCompletedComponentHUD> completedComponent;
    Handle<OrderListDiscoverComponentHUD> discoveryComponent;
    Handle<OrderListShipUnlockComponentHUD> unlockComponent;
};

}  // namespace brinehold
