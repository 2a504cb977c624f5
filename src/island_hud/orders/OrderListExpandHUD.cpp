/*
 * Builds the expanded card of an object's order and keeps it in step with the inventory, the grid
 * and the order's state. Setup subscribes, fills the card through UpdateOrderComponents and then
 * aims the camera; later events come back to that same method. ShowOrder chooses the parts by
 * level lock, discovery and state, taking them from pools through handles kept in the members.
 * DisableAllComponents gives them back, on a change of state as well as in CleanUp.
 */
#include "island_hud/orders/OrderListExpandHUD.h"

#include <algorithm>
#include <string>

#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/Utils.h"
#include "commands/logic/IGameServices.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/ship/ShipPartUpgradeService.h"
#include "data/ship/UpgradeStatInfo.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/orders/OrderListSystem.h"
#include "island/selection/NavigationHUDSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island_hud/orders/OrderListComponentHUD.h"
#include "island_hud/orders/OrderListParts.h"
#include "island_hud/orders/OrderListUnderCompletionComponentHUD.h"
#include "island_hud/upgrade/ShipPartInfoViewPresenter.h"
#include "management_ui/stats/StatViewPresenter.h"
#include "platform/async/Waits.h"
#include "platform/core/Lists.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"
#include "ui/navigation/HudNavigationGroupViewPresenter.h"
#include "ui/panel_ids/currency_hud.h"

namespace brinehold {

REGISTER_SCRIPT(OrderListExpandHUD);

namespace {

constexpr float FocusSeconds = 0.5f;
/// The room left between the counters and a card lowered beneath them.
constexpr float CountersClearance = 12;
// The name of the node looked up inside the currency panel; the card is not lowered if no such
// node is found.
constexpr char CountersRow[] = "counters";
// A navigation group with fewer available HUDs than this does not get tabs created for it.
constexpr int FewestMembersForTabs = 3;

/// Gives a part back to its pool, after which it may be anybody's.
template <class Part>
void Release(Handle<Part>& part) {
    if (part) {
        part->SetActive(false);
    }
    // Dropping the handle keeps this card from touching a part that another owner may since have
    // taken.
    part = nullptr;
}

void ReleaseChildren(const Node& parent) {
    // Children are switched off and stay attached to their parent here.
    for (const Handle<Node>& child : parent.Children()) {
        child->SetActive(false);
    }
}

}  // namespace

void OrderListExpandHUD::Awake() {
    HUD_Object::Awake();
    infoButton->onClick.Add(this, [this] { InfoButtonHandler(); });
    SetCurrencyButtonsAlignmentAsVertical();
}

void OrderListExpandHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // Parts and rows add to this count as the card is filled, so a reused card must start again
    // from the default.
    verticalDynamicContentCount = defaultVerticalDynamicContentCount;
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ON_INVENTORY_UPDATE);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_GRID_POSITION_GAME_ENTITY);
    EventDispatcherService<OrderListStateChange>::Subscribe(this, Constants::EVENT_ENTITY_ORDER_LIST_STATE_CHANGED);
    services->MessageBrokerService().Subscribe(this, &OrderListExpandHUD::OnButtonInteraction);
    // The card is filled before the camera moves, because the camera offset depends on the number
    // of parts counted on the way.
    UpdateOrderComponents();
    FocusCameraOnOrder();
}

void OrderListExpandHUD::CleanUp() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<OrderListStateChange>::Unsubscribe(this);
    services->MessageBrokerService().Unsubscribe(this, &OrderListExpandHUD::OnButtonInteraction);
    // The order's view is set while `entity` is still at hand, ahead of the base class's clean-up.
    if (HasOrderList()) {
        orderListSystem->SetOrderViewState(entity);
    }
    // Hints are given back too, since the rows that hold them are about to be let go.
    DisableAllComponents(/*disableHints=*/true);
    HUD_Object::CleanUp();
}

bool OrderListExpandHUD::HasOrderList() const {
    return entity && entity->hasOrderList();
}

// Rows may be filed under a type or an object id, so both are looked up; objects that no row asks
// for cause no rebuild.
void OrderListExpandHUD::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& value) {
    if (!value || !value->hasObjectData()) {
        return;
    }
    if (orderListComponentCache.contains(value->typeId()) || orderListComponentCache.contains(value->objectId())) {
        UpdateOrderComponents();
    }
}

void OrderListExpandHUD::Receive(const std::string& /*eventId*/, const OrderListStateChange& value) {
    // An event can reach a card that is not in use, and it must not build parts then.
    if (!IsInUse()) {
        return;
    }
    // Another object's change refreshes just the bottom part. For the card's own object, the parts
    // of the old state are released before those of the new one are built.
    if (value.entity != entity) {
        ShowBottomComponent();
    } else if (value.oldState != value.newState) {
        DisableAllComponents(/*disableHints=*/false);
        UpdateOrderComponents();
    }
}

void OrderListExpandHUD::Receive(const std::string& /*eventId*/, const std::string& itemType) {
    // An object's row is filed under the object's id, while the inventory announces types.
    const auto isSupplied = [&](const auto& row) {
        const std::string& orderId = row.first;
        // For a row filed under an object of type "gem", an announcement of "gem" matches through
        // the object's record, although the row's key is the object's id.
        return orderId == itemType || (entity->orderList().IsObjectOrder(orderId) &&
                                       dataProvider->GetGridObjectData(orderId)->typeId == itemType);
    };
    // The owner's list is checked first because the test on the rows reads it.
    if (HasOrderList() && std::ranges::any_of(orderListComponentCache, isSupplied)) {
        UpdateOrderComponents();
    }
}

void OrderListExpandHUD::OnButtonInteraction(const OrderListButtonInteractionTutorialEvent& message) {
    // A cost button is addressed just while it exists; a message for one that is absent changes
    // nothing.
    if (message.buttonId == Constants::SC_ORDER_LIST_CURRENCY_BUTTON_ID && orderCostComponentSoftCurrency) {
        orderCostComponentSoftCurrency->SetInteractable(message.isInteractable);
    } else if (message.buttonId == Constants::HC_ORDER_LIST_CURRENCY_BUTTON_ID && orderCostComponentHardCurrency) {
        orderCostComponentHardCurrency->SetInteractable(message.isInteractable);
    } else if (message.buttonId == Constants::INFO_ORDER_LIST_CURRENCY_BUTTON_ID) {
        SetInfoButtonInteractable(message.isInteractable);
    }
}

void OrderListExpandHUD::UpdateHUD() {
    HUD_Object::UpdateHUD();
    const std::optional<float> counters = CountersBottom();
    const Handle<RectTransform> card = Container->GetScript<RectTransform>();
    if (!counters || !card) {
        return;
    }
    // The HUD service has just put the card over its object; it only ever goes lower from there.
    const float overlap = card->WorldRect().YMax() - (*counters - CountersClearance);
    if (overlap > 0) {
        GetNode().SetPosition(GetNode().Position() - Vector3{0, overlap, 0});
    }
}

// Gives no value when the panel is closed or its row is missing or hidden, and UpdateHUD then
// leaves the card over its object.
std::optional<float> OrderListExpandHUD::CountersBottom() {
    if (!guiService->IsPanelOpen(Constants::PANEL_ID_CURRENCY_HUD)) {
        return std::nullopt;
    }
    const Handle<GUIPanelView> panel = guiService->GetPanelView(Constants::PANEL_ID_CURRENCY_HUD);
    const Handle<Node> row = panel ? panel->GetNode().Find(CountersRow) : nullptr;
    const Handle<RectTransform> box = row && row->ActiveInHierarchy() ? row->GetScript<RectTransform>() : nullptr;
    if (!box) {
        return std::nullopt;
    }
    // The rectangle's `y` is its lower edge, as `YMax` is its upper one.
    return box->WorldRect().y;
}

void OrderListExpandHUD::InfoButtonHandler() {
    if (!HasOrderList()) {
        return;
    }
    // The owner and its data are held locally, so they stay valid even if opening the panel
    // changes `entity`.
    const Ref<GameEntity> owner = entity;
    const Ref<OrderListData> data = owner->orderList().data;
    const auto partInfo = guiService->OpenPanelView<ShipPartInfoViewPresenter>(data->infoPanelID);
    // The panel is filled in just for ship parts; for other owners, opening it is enough.
    if (partInfo && owner->isShipPart()) {
        partInfo->Setup(owner->objectData(), data);
    }
}

void OrderListExpandHUD::UpdateOrderComponents() {
    if (!entity || !entity->hasObjectData()) {
        return;
    }
    // The title and the info button need object data alone, so they are refreshed even for an
    // object without an order.
    UpdateTitleText();
    UpdateInfoButton();
    if (!entity->hasOrderList()) {
        return;
    }
    ShowUpgradeEffect();
    ShowOrder(Ref<OrderListData>(entity->orderList().data));
    orderListSystem->SetOrderViewState(entity);
    // The layout is left to a routine, since the parts have only just been created or changed.
    StartRoutine(LayOut());
}

void OrderListExpandHUD::UpdateTitleText() {
    title->SetText(Localization::Translate("GridObjects/" + entity->objectId()));
}

void OrderListExpandHUD::UpdateInfoButton() {
    // Equipment is tested first, so its rule wins even when it also has an order: no tutorial may
    // be running and the camp must have been visited. For other objects with an order, the button
    // follows whether an info panel is named. With neither, it keeps its state.
    if (entity->hasGridEquipment()) {
        const auto progress = runtimeProgressionDataService->GetRuntimeProgressionData();
        SetInfoButtonInteractable(!tutorialService->IsTutorialActive() &&
                                  Lists::Contains(progress->visitedIslands, Constants::CAMP_LEVEL_ID));
    } else if (entity->hasOrderList()) {
        SetInfoButtonInteractable(!entity->orderList().data->infoPanelID.empty());
    }
}

void OrderListExpandHUD::SetInfoButtonInteractable(bool interactable) {
    infoButton->SetInteractable(interactable);
    infoIcon->SetActive(interactable);
}

void OrderListExpandHUD::ShowOrder(const Ref<OrderListData>& data) {
    // The level lock comes before the discovery, so a card that fails both shows the level. Once a
    // lock is passed its part is released, which lets a card that is already open move on to the
    // next stage.
    if (supply.IsLockedByLevel(*data)) {
        ShowRowsOpenWhileLocked(*data);
        ShowUnlockAtShipLevelComponent(data);
        ShowBottomComponent();
        return;
    }
    Release(unlockComponent);
    // An empty id means that no discovery is required.
    if (!data->prerequisiteDiscovery.empty() && !dataProvider->HasDiscovered(data->prerequisiteDiscovery)) {
        ShowDiscoveryComponent(data);
        // Returning here keeps the order's rows and costs off the card until the discovery is
        // made.
        return;
    }
    Release(discoveryComponent);
    HandleOrderState(data);
}

// Each of the three states has its own content; in another state nothing is added.
void OrderListExpandHUD::HandleOrderState(const Ref<OrderListData>& orderListData) {
    const OrderListState state = entity->orderList().currentState;
    if (state == OrderListState::Order) {
        CreateOrderListRequirements(orderListData);
    } else if (state == OrderListState::UnderCompletion) {
        ShowUnderCompletionComponent(orderListData);
        ShowBottomComponent();
    } else if (state == OrderListState::CompleteReady) {
        ShowCompletedComponent();
        ShowBottomComponent();
    }
}

void OrderListExpandHUD::CreateOrderListRequirements(const Ref<OrderListData>& data) {
    ShowUpgradeEffect();
    ShowOrderItems(data);
    ShowSCOrderCost(data);
    ShowHCOrderCost(data);
    ShowBottomComponent();
}

Routine OrderListExpandHUD::LayOut() {
    // Waiting for the end of the frame lets the changes made during it settle before sizes are
    // measured.
    co_await EndOfFrame();
    componentsParent->RebuildLayout();
    if (bottomComponentsParent) {
        bottomComponentsParent->RebuildLayout();
    }
    // The card comes last because its own layout builds on the inner ones rebuilt above.
    RebuildLayout();
}

Handle<Node> OrderListExpandHUD::CreatePart(const std::string& componentId, const Handle<Node>& parent) {
    return GameUtils::CreateComponent(*dataProvider, componentId, parent);
}

// Names the one stat that the card shows for a kind of ship part; a kind not listed here falls
// back to Slot.
ShipStatType OrderListExpandHUD::GetShipStatType(const std::string& typeId) {
    if (typeId == Constants::SHIP_PART_BACK) {
        return ShipStatType::CrewSlot;
    }
    if (typeId == Constants::SHIP_PART_BOWSPRIT) {
        return ShipStatType::Hp;
    }
    return typeId == Constants::SHIP_PART_SAILS ? ShipStatType::Speed : ShipStatType::Slot;
}

void OrderListExpandHUD::ShowUpgradeEffect() {
    // The effect is shown for ship parts that name an info panel; other orders leave without
    // creating a part.
    if (entity->orderList().data->infoPanelID.empty() || !entity->isShipPart()) {
        return;
    }
    const std::string typeId = entity->typeId();
    const auto stats = shipPartUpgradeService->GetShipPartUpgrades(typeId, entity->objectData().level);
    const auto found =
        std::ranges::find_if(stats, [&](const auto& stat) { return stat->Type() == GetShipStatType(typeId); });
    // An upgrade that does not change the stat chosen for this part has nothing to show.
    if (found == stats.end()) {
        return;
    }
    const UpgradeStatInfo& stat = **found;
    EnsurePart(upgradeEffectStatViewPresenter, Constants::TEMPLATE_ORDER_STAT_COMPONENT, &componentsParent->GetNode());
    // Counted as one more part in the height that the camera allows for.
    ++verticalDynamicContentCount;
    upgradeEffectStatViewPresenter->Setup(stat.StatName(), spriteAtlasService->GetSprite(stat.IconSpriteId()),
                                          stat.GetFormattedAddedValue());
}

void OrderListExpandHUD::ShowUnderCompletionComponent(const Ref<OrderListData>& data) {
    EnsurePart(underCompletionComponent, Constants::HUD_OBJECT_ORDER_UNDER_COMPLETION_COMPONENT,
               &componentsParent->GetNode());
    underCompletionComponent->Init(this, entity, data);
}

void OrderListExpandHUD::ShowCompletedComponent() {
    EnsurePart(completedComponent, Constants::HUD_OBJECT_ORDER_COMPLETED_COMPONENT, &componentsParent->GetNode());
    completedComponent->Init([this] {
        // The tap comes later than this set-up, so the order is looked up again and the space
        // checked at that moment.
        if (HasOrderList() && CheckSpaceForCompletion()) {
            orderListSystem->TryCompleteOrder(entity);
        }
    });
}

void OrderListExpandHUD::ShowDiscoveryComponent(const Ref<OrderListData>& data) {
    const Ref<GridObjectData> wanted = dataProvider->GetGridObjectData(data->prerequisiteDiscovery);
    EnsurePart(discoveryComponent, Constants::HUD_OBJECT_ORDER_DISCOVERY_COMPONENT, &componentsParent->GetNode());
    // The record is read without a test, so the prerequisite must name an object that the tables
    // know.
    discoveryComponent->Init(wanted->objectId, wanted->level, spriteAtlasService->GetSprite(wanted->icon));
}

void OrderListExpandHUD::ShowUnlockAtShipLevelComponent(const Ref<OrderListData>& data) {
    EnsurePart(unlockComponent, Constants::HUD_OBJECT_ORDER_SHIP_UNLOCK_COMPONENT, &componentsParent->GetNode());
    unlockComponent->Init(data->minShipLevel, Utils::FormatWith(Localization::Translate("General/PirateLevelRequired"),
                                                                data->minShipLevel));
    // Put last so that it stands after the rows that stay open while the order is locked.
    unlockComponent->GetNode().SetAsLastSibling();
}

void OrderListExpandHUD::ShowBottomComponent() {
    if (!entity->hasObjectHUD() || entity->objectHUD().HudsData->extensionHUD.empty()) {
        return;
    }
    const Ref<SceneObjectHUDData> huds = entity->objectHUD().HudsData;
    ++verticalDynamicContentCount;
    // Without a navigation group the extension is one plain HUD, created once and kept until the
    // parts are released.
    if (huds->navigationGroup.empty()) {
        if (!extensionHUDObject) {
            extensionHUDObject = CreatePart(huds->extensionHUD, &bottomComponentsParent->GetNode());
        }
        return;
    }
    // The navigation system is set to this object before it is asked how many of the group's HUDs
    // are available.
    navigationHUDSystem->Setup(huds->objectId);
    // With two available HUDs no tabs are created, with three they are. Tabs that already exist
    // are kept and set up again below, even if the number has since fallen.
    if (!extensionHUDObject &&
        navigationHUDSystem->GetAvailableHUDsForGroup(huds->navigationGroup) >= FewestMembersForTabs) {
        extensionHUDObject = CreatePart(Constants::HUD_GROUP_NAVIGATION_TABS, &bottomComponentsParent->GetNode());
    }
    if (extensionHUDObject) {
        extensionHUDObject->GetScript<HudNavigationGroupViewPresenter>()->Setup(huds->objectId, huds->navigationGroup);
    }
}

void OrderListExpandHUD::DisableAllComponents(bool disableHints) {
    if (disableHints) {
        for (const Handle<OrderListComponentHUD>& row : orderListComponents) {
            if (row) {
                // This must come before the list is cleared, as the rows are reached through it.
                row->ClearCurrentHint();
            }
        }
    }
    // The rows themselves are not switched off here: these two lines just forget them.
    orderListComponents.clear();
    orderListComponentCache.clear();
    Release(extensionHUDObject);
    Release(upgradeEffectStatViewPresenter);
    Release(orderCostComponentSoftCurrency);
    Release(orderCostComponentHardCurrency);
    Release(underCompletionComponent);
    Release(completedComponent);
    Release(discoveryComponent);
    Release(unlockComponent);
    // Whatever is still under the two parents goes as well, including parts that no member handle
    // refers to.
    ReleaseChildren(componentsParent->GetNode());
    ReleaseChildren(*buttonsParent);
}

void OrderListExpandHUD::FocusCameraOnOrder() {
    // A running tutorial keeps the camera where it is.
    if (tutorialService->IsTutorialActive() || !HasOrderList()) {
        return;
    }
    // The rows are added to the parts counted so far: a count of 3 and an order of 4 lines make 7,
    // and the camera's aim is shifted along z by 7 times the fixed offset. A taller card thus
    // shifts the view further.
    verticalDynamicContentCount += static_cast<int>(entity->orderList().orderList.size());
    const Vector3 offset(0, 0, static_cast<float>(verticalDynamicContentCount) * DYNAMIC_CAMERA_FOCUS_OFFSET);
    objectSelectorHUDSystem->FocusOnObject(entity, offset, /*moveCamera=*/true, /*flash=*/true, FocusSeconds);
}

void OrderListExpandHUD::ShowAtFinger(const std::string& message, float raisedBy) {
    factoryGui->DisplayFloatingTextAtTouch(message, raisedBy);
}

}  // namespace brinehold
