/*
 * Builds the rows of an order card, one for each thing asked for, and handles the presses on them.
 * A row is made once and kept in a cache by order id, and later passes only refresh its progress.
 * A press takes the goods from the grid or from the inventory, books them on the order and tries
 * to complete it. If the order is still in the same state after that, the card is rebuilt. When
 * nothing can be collected, the player gets a message and a hint.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/ItemTypeData.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/InventoryService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/factory/FactoryPool.h"
#include "island/grid/SceneSystem.h"
#include "island/orders/OrderListSystem.h"
#include "island_hud/orders/OrderListComponentHUD.h"
#include "island_hud/orders/OrderListExpandHUD.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

namespace {

/// Of a button's height, so that the text clears the finger.
constexpr float NotFoundRise = 0.3f;

// Looks only at the id, so a line with a count of 0 is found too.
bool HasKey(const std::vector<std::pair<std::string, int>>& lines, const std::string& id) {
    return std::ranges::any_of(lines, [&](const auto& line) { return line.first == id; });
}

}  // namespace

// Objects come first, then types. Lines with a count below 1 get no row, and the pass stops at the
// first cached row that can't be refreshed.
void OrderListExpandHUD::ShowOrderItems(const Ref<OrderListData>& data) {
    for (const auto& [objectId, count] : data->objectOrderList) {
        if (count >= 1 && !ShowObjectRow(objectId)) {
            return;
        }
    }
    for (const auto& [typeId, count] : data->typeOrderList) {
        if (count >= 1 && !ShowTypeRow(typeId)) {
            return;
        }
    }
    if (!data->listOfTypeOrderList.empty()) {
        // Here the rows come from the entity's live orders, not from the counts in the data. An id
        // that already has a row is just refreshed.
        for (const auto& order : entity->orderList().orderList) {
            ShowTypeRow(order->id);
        }
    }
}

void OrderListExpandHUD::ShowRowsOpenWhileLocked(const OrderListData& data) {
    for (const std::string& orderId : data.ignoreOrderShipLevel) {
        // An id found in both lists is shown as an object, and one found in neither gets no row.
        if (HasKey(data.objectOrderList, orderId)) {
            ShowObjectRow(orderId);
        } else if (HasKey(data.typeOrderList, orderId)) {
            ShowTypeRow(orderId);
        }
    }
}

// Whether the row can collect comes from the supply as it stands now, so the supply has to be up
// to date before rows are shown. The result is true after the create path, even if no order was
// found and no row was made.
bool OrderListExpandHUD::ShowObjectRow(const std::string& objectId) {
    if (orderListComponentCache.contains(objectId)) {
        return RefreshRow(objectId, supply.HasObject(objectId));
    }
    CreateObjectOrderComponent(objectId);
    return true;
}

bool OrderListExpandHUD::ShowTypeRow(const std::string& typeId) {
    if (orderListComponentCache.contains(typeId)) {
        return RefreshRow(typeId, supply.HasType(typeId));
    }
    CreateTypeOrderComponent(typeId);
    return true;
}

bool OrderListExpandHUD::RefreshRow(const std::string& orderId, bool canCollect) {
    const auto order = entity->orderList().GetOrder(orderId);
    if (!order) {
        return false;
    }
    const Handle<OrderListComponentHUD> row = orderListComponentCache.at(orderId);
    // The cache can still hold the key of a row whose handle has become empty. That is reported
    // and ends the pass instead of being used.
    if (!row) {
        ErrorReporting::RecordException("[ORDER LIST] Order Cache Exception",
                                        Format("Unable to find {0} from cache - total cache count {1}.", orderId,
                                               static_cast<int>(orderListComponentCache.size())));
        return false;
    }
    row->UpdateOrderListProgress(order->amount, order->target, canCollect, IsUnlimited(orderId));
    return true;
}

void OrderListExpandHUD::CreateObjectOrderComponent(const std::string& objectId) {
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(objectId);
    const auto collect = [this, object] {
        if (dataProvider->IsInventoryItemType(object->typeId)) {
            // The two ids differ on purpose: the item is taken from the inventory by its type, but
            // booked on the line of the object.
            CollectInventoryLocatedTypeOrder(object->typeId, object->objectId);
        } else {
            CollectGridLocatedObjectOrder(object->objectId);
        }
    };
    CreateOrderComponent(objectId, object->icon, Constants::HUD_OBJECT_ORDER_COMPONENT, supply.HasObject(objectId),
                         collect, [this, objectId] { CannotCollectItem(objectId, /*isObject=*/true); });
}

void OrderListExpandHUD::CreateTypeOrderComponent(const std::string& typeId) {
    const Ref<ItemTypeData> type = dataProvider->GetItemTypeDataByItemType(typeId);
    // A type without a record or without an icon falls back to a name built from its id, so "wood"
    // gives "wood_type".
    const std::string icon = type && !type->iconAsset.empty() ? type->iconAsset : typeId + "_type";
    const auto collect = [this, typeId] {
        if (dataProvider->IsInventoryItemType(typeId)) {
            CollectInventoryLocatedTypeOrder(typeId, typeId);
        } else {
            CollectTypeOrder(typeId);
        }
    };
    CreateOrderComponent(typeId, icon, Constants::HUD_TYPE_ORDER_COMPONENT, supply.HasType(typeId), collect,
                         [this, typeId] { CannotCollectItem(typeId, /*isObject=*/false); });
}

void OrderListExpandHUD::CreateOrderComponent(const std::string& orderId, const std::string& orderIcon,
                                              const std::string& componentId, bool canCollect,
                                              Action<> collectOrderAction, Action<> cannotCollectOrderAction) {
    const auto order = entity->orderList().GetOrder(orderId);
    // Without a matching order nothing is made or cached, so a later pass can try again.
    if (!order) {
        return;
    }
    const auto row = CreatePart(componentId, &componentsParent->GetNode())->GetScript<OrderListComponentHUD>();
    row->Init(
        orderId, spriteAtlasService->GetSprite(orderIcon), order->amount, order->target, std::move(collectOrderAction),
        std::move(cannotCollectOrderAction), [this, orderId] { ShowHint(orderId); }, canCollect, IsUnlimited(orderId));
    // The row goes into both the list and the cache. The cache finds it by order id, and the list
    // gives its first row for measuring a button.
    orderListComponents.push_back(row);
    orderListComponentCache[orderId] = row;
}

bool OrderListExpandHUD::IsUnlimited(const std::string& orderId) const {
    return Lists::Contains(entity->orderList().data->storeUnlimited, orderId);
}

void OrderListExpandHUD::CollectGridLocatedObjectOrder(const std::string& objectId) {
    if (const Ref<GameEntity> ingredient = sceneSystem->GetEntityWithObjectIdOnGrid(objectId)) {
        UpdateOrderList(ingredient, objectId, dataProvider->GetGameConfig()->orderFillAnimationDuration);
    }
}

// Several entities may share the type, so the supply picks which one to give up. When it picks
// none, the press does nothing.
void OrderListExpandHUD::CollectTypeOrder(const std::string& typeId) {
    const auto candidates = sceneSystem->GetAllEntitiesWithTypeOnGrid(typeId);
    if (candidates.empty()) {
        return;
    }
    if (const Ref<GameEntity> ingredient = OrderSupply::SelectGridEntityForOrder(candidates, typeId, *entity)) {
        UpdateOrderList(ingredient, typeId, dataProvider->GetGameConfig()->orderFillAnimationDuration);
    }
}

void OrderListExpandHUD::UpdateOrderList(const Ref<GameEntity>& ingredient, const std::string& orderId,
                                         float duration) {
    // The piece may lie out of sight: the words at the finger say where it was taken from.
    ShowAtFinger(Localization::Translate("Orders/FromTheIsland"));
    orderListSystem->AddOrder(orderId, ingredient->objectData().level, entity, ingredient);
    // Read after booking but before completion is tried, so that a state changed by completion can
    // be told from one that stayed.
    const OrderListState state = entity->orderList().currentState;
    orderListSystem->TryCompleteOrder(ingredient, entity, duration);
    RebuildIfStillIn(state);
}

void OrderListExpandHUD::CollectInventoryLocatedTypeOrder(const std::string& itemType, const std::string& orderId) {
    const auto order = entity->orderList().GetOrder(orderId);
    // Takes no more than is missing and no more than is held. With a target of 10, 4 delivered and
    // 3 held, it takes 3; with 20 held it takes 6. A full order or an empty stock gives 0, and
    // nothing is spent.
    const int amount = std::min(order->target - order->amount, inventoryService->GetItemQuantity(itemType));
    if (amount <= 0) {
        return;
    }
    inventoryService->SpendItem(itemType, amount, entity->objectId());
    ShowAtFinger(Localization::Translate("Orders/FromTheHold"));
    // An object order counts each delivery as one, whatever its amount.
    const int perDelivery = entity->orderList().IsObjectOrder(orderId) ? 1 : amount;
    // For an amount of 3, an object order gets three calls of 1 and a type order one call of 3.
    // Either way the booked total matches what was spent.
    for (int booked = 0; booked < amount; booked += perDelivery) {
        orderListSystem->AddItemAmountToOrder(orderId, perDelivery, entity);
    }
    const OrderListState state = entity->orderList().currentState;
    orderListSystem->TryCompleteInventoryOrder(entity);
    RebuildIfStillIn(state);
}

void OrderListExpandHUD::RebuildIfStillIn(OrderListState state) {
    // The order of the tests matters: completion may have cleared the entity, so it is checked
    // before its order list is read.
    if (IsInUse() && HasOrderList() && entity->orderList().currentState == state) {
        UpdateOrderComponents();
    }
}

void OrderListExpandHUD::CannotCollectItem(const std::string& itemId, bool isObject) {
    // This runs from a press on a row, so the list has a first row to measure. For a type, a
    // button 80 high raises the text by 0.3 * 80 = 24; for an object it is not raised.
    const float buttonHeight = orderListComponents.at(0)->collect->GetScript<RectTransform>()->Size().y;
    ShowAtFinger(Constants::TEXT_NOT_FOUND, isObject ? 0 : NotFoundRise * buttonHeight);
    ShowHint(itemId);
}

// Works as a switch: a row that already shows a hint has it cleared, and otherwise a pooled hint
// is shown for the configured time at most. An id without a hint or without a row does nothing.
void OrderListExpandHUD::ShowHint(const std::string& orderId) {
    const auto& hints = entity->orderList().data->hintMapping;
    const auto hint = std::ranges::find_if(hints, [&](const auto& entry) { return entry.first == orderId; });
    if (hint == hints.end() || !orderListComponentCache.contains(orderId)) {
        return;
    }
    const Handle<OrderListComponentHUD> row = orderListComponentCache.at(orderId);
    if (row->HasHint()) {
        row->ClearCurrentHint();
        return;
    }
    row->ShowHint(FactoryPool::GetPooled(dataProvider->GetAssetPath(hint->second)),
                  dataProvider->GetGameConfig()->orderHintMaxShowTime);
}

}  // namespace brinehold
