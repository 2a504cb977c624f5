/*
 * Shows the gold and gem buttons of an order and carries out the payment behind each. The gold
 * path needs a filled order, while the gem path fills what is missing after the player confirms
 * the price. Both end by marking the order as purchased and asking the order system to complete
 * it. One of the two alignment methods has to choose the parent of the buttons before a button is
 * made.
 */
#include <algorithm>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/utils/Utils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island/grid/GridService.h"
#include "island/orders/OrderListSystem.h"
#include "island_hud/OutOfCurrency.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "island_hud/orders/OrderListExpandHUD.h"
#include "island_hud/orders/OrderListParts.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"

namespace brinehold {

namespace {

constexpr char OriginScreen[] = "order_list_expand_hud";

}  // namespace

void OrderListExpandHUD::SetCurrencyButtonsAlignmentAsVertical() {
    buttonsParent = &componentsParent->GetNode();
}

// Reads a child that is optional, so this suits only cards that have a bottom parent.
void OrderListExpandHUD::SetCurrencyButtonsAlignmentAsHorizontal() {
    buttonsParent = &bottomComponentsParent->GetNode();
}

void OrderListExpandHUD::ShowSCOrderCost(const Ref<OrderListData>& data) {
    if (data->scCost <= 0) {
        return;
    }
    EnsurePart(orderCostComponentSoftCurrency, Constants::HUD_ORDER_SC_COST_COMPONENT, buttonsParent);
    // A refreshed button already has a place among its siblings. Moving it to the end keeps it
    // below rows that were added since.
    orderCostComponentSoftCurrency->GetNode().SetAsLastSibling();
    ++verticalDynamicContentCount;
    const OrderListComponent& list = entity->orderList();
    orderCostComponentSoftCurrency->SetCost(data->scCost, list.hasPurchased, list.Filled(),
                                            [this, data] { OnPurchaseWithSC(data); });
}

// Checks again that the order is filled, then that there is enough gold, before anything changes.
// The completion attempt stays last because the entity may be gone from this HUD afterwards.
void OrderListExpandHUD::OnPurchaseWithSC(const Ref<OrderListData>& data) {
    if (!entity->orderList().Filled()) {
        ShowAtFinger(Constants::TEXT_COMPLETE_ORDER);
        return;
    }
    if (!runtimeCurrencyDataService->HasSC(data->scCost)) {
        ShowOutOfGold(*guiService, OriginScreen, entity->objectId());
        return;
    }
    entity->orderList().hasPurchased = true;
    runtimeCurrencyDataService->SpendSC(data->scCost);
    AnalyticTracker::TrackSpendSC("order_fill", data->scCost, data->id, entity->objectId());
    orderListSystem->TryCompleteOrder(entity);
}

void OrderListExpandHUD::ShowHCOrderCost(const Ref<OrderListData>& data) {
    if (!data->canForceFill || data->hcCost <= 0) {
        return;
    }
    OrderListComponent& list = entity->orderList();
    // Showing this button also writes the paid flag: true when the order has no gold price, false
    // otherwise.
    list.hasPurchased = data->scCost == 0;
    // The price is the unfilled share of the gem cost plus the gold cost turned into gems, cut to
    // a whole number and at least 1. With a gem cost of 10, a quarter filled and 3 gems for the
    // gold, it is 7.5 + 3 = 10.5, so 10. A filled order without a gold price still costs 1.
    const float forGoods = (1 - list.GetFillPercentage()) * static_cast<float>(data->hcCost);
    const int forGold = GameUtils::GetHCCostForSC(data->scCost, dataProvider->GetGameConfig()->HCtoSC);
    const int cost = Numbers::TruncateToInt(std::max(forGoods + static_cast<float>(forGold), 1.0f));

    EnsurePart(orderCostComponentHardCurrency, Constants::HUD_ORDER_HC_COST_COMPONENT, buttonsParent);
    orderCostComponentHardCurrency->GetNode().SetAsLastSibling();
    ++verticalDynamicContentCount;
    // The callback keeps the price that was shown, so a later change in filling alters the charge
    // only once the card is rebuilt.
    orderCostComponentHardCurrency->SetCost(cost, /*hasPurchased=*/false, /*interactable=*/true,
                                            [this, data, cost] { OnPurchaseWithHC(data, cost); });
}

// Space is checked before gems, so the player is not asked to spend on an order that has no room
// to complete.
void OrderListExpandHUD::OnPurchaseWithHC(const Ref<OrderListData>& data, int currentCost) {
    if (!CheckSpaceForCompletion()) {
        return;
    }
    if (!runtimeCurrencyDataService->HasHC(currentCost)) {
        ShowOutOfGems(*guiService, OriginScreen, entity->objectId());
        return;
    }
    // A delivery that was still in the air may complete the order while the question is open.
    const auto confirm = [this, owner = entity, data, currentCost] {
        // The HUD may by then serve another object or none, so the owner is compared before its
        // order is read.
        if (entity == owner && HasOrderList() && entity->orderList().currentState == OrderListState::Order) {
            ForceFill(data, currentCost);
        }
    };
    const std::string question =
        Utils::FormatWith(Localization::Translate("General/CompleteOrderConfirmation"), std::to_string(currentCost));
    guiService->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(Localization::Translate("General/CompleteOrder"), question, Owner(this).Bind(confirm),
                  /*isHcSpendConfirmationPanel=*/true);
}

void OrderListExpandHUD::ForceFill(const Ref<OrderListData>& data, int cost) {
    // The room may have been used up while the question was open, so it is checked again before
    // the gems are spent.
    if (!CheckSpaceForCompletion()) {
        return;
    }
    runtimeCurrencyDataService->SpendHC(cost);
    AnalyticTracker::TrackSpendHC("force_fill", cost, data->id, entity->objectId());
    // The order has to be both filled and marked as purchased before completion is tried.
    entity->orderList().ForceFillAllOders();
    entity->orderList().hasPurchased = true;
    orderListSystem->TryCompleteOrder(entity);
}

bool OrderListExpandHUD::HasEnoughSpaceForCompletion() const {
    return orderListSystem->HasRoomForCompletion(*entity);
}

bool OrderListExpandHUD::CheckSpaceForCompletion() {
    const bool hasSpace = HasEnoughSpaceForCompletion();
    if (!hasSpace) {
        ShowAtFinger(Localization::Translate("General/NoSpace"));
    }
    return hasSpace;
}

}  // namespace brinehold
