/*
 * Fills a converter's card with its level and the resource it produces, on top of the order
 * handling of the base card. Setup asks the helper for the resource id and amount and keeps both,
 * and the info button later uses them to open a panel about that resource. An empty resource id
 * means that nothing is known about the output, and the info button then does nothing.
 */
#include "island_hud/converters/ConverterHudPresenter.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/economy/OrderListData.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island_hud/converters/ConverterHudPresenterHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/popups/ObjectInfoViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(ConverterHudPresenter);

void ConverterHudPresenter::Awake() {
    OrderListExpandHUD::Awake();
    SetCurrencyButtonsAlignmentAsHorizontal();
}

void ConverterHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    // Reset before anything else, so a card reused for a converter without data does not keep the
    // previous one's resource.
    resourceObjectId.clear();
    resourceAmount = 0;
    OrderListExpandHUD::Setup(hudId, owner);
    const Ref<GridObjectData> data = dataProvider->GetGridObjectData(entity->objectId());
    if (!data) {
        return;
    }
    // Levels are stored from zero and shown from one: a stored 0 reads as level 1.
    currentLevelText->SetText(Format(Localization::Translate("General/Level"), data->level + 1));
    // For an unknown resource the helper returns an empty id and 0, so the icon is cleared and the
    // amount reads "x0". A pair of "plank" and 3 would read "x3".
    std::tie(resourceObjectId, resourceAmount) = converterHudPresenterHelper->GetResource(*data);
    lootIconImage->SetSprite(resourceObjectId.empty() ? nullptr
                                                      : converterHudPresenterHelper->GetResourceIcon(resourceObjectId));
    lootAmountText->SetText(Format("x{0}", resourceAmount));
    AnalyticTracker::SendUiEvent("open_" + entity->objectId(), entity->objectId() + "_hud");
}

void ConverterHudPresenter::HandleOrderState(const Ref<OrderListData>& orderListData) {
    OrderListExpandHUD::HandleOrderState(orderListData);
    if (!bottomComponentsParent) {
        return;
    }
    // The state comes from the entity's component, not from the argument, so the entity must have
    // an order list by now. The bottom part is hidden while the order is under completion or ready
    // to collect.
    const OrderListState state = entity->orderList().currentState;
    bottomComponentsParent->SetActive(state != OrderListState::UnderCompletion &&
                                      state != OrderListState::CompleteReady);
}

void ConverterHudPresenter::InfoButtonHandler() {
    if (!entity || !entity->hasOrderList() || resourceObjectId.empty()) {
        return;
    }
    const Ref<GridObjectData> resource = dataProvider->GetGridObjectData(resourceObjectId);
    if (!resource) {
        return;
    }
    // The order list's data names the panel to open, which is why the guard above requires that
    // component.
    const auto info = guiService->OpenPanelView<ObjectInfoViewPresenter>(entity->orderList().data->infoPanelID);
    if (info) {
        info->Setup(Localization::Translate("GridObjects/" + resourceObjectId), GetDescription(*resource),
                    converterHudPresenterHelper->GetResourceIcon(resourceObjectId));
    }
}

// The amount is the one found by the last Setup, so pass the resource of that same converter.
std::string ConverterHudPresenter::GetDescription(const GridObjectData& resourceGridObjectData) const {
    return Strings::Replace(Localization::Translate("GridObjectsDescription/" + resourceGridObjectData.objectId),
                            Constants::TEXT_UNIT_VALUE, std::to_string(resourceAmount));
}

}  // namespace brinehold
