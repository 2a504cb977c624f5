/*
 * Adds the picture of the finished resource to the timed order badge. Setup finds the resource id
 * once and stores it, and UpdateHUD uses it when the order is ready to collect. The base class
 * runs first in both methods, so what is done here is laid over its result.
 */
#include "island_hud/converters/ConverterIdleHUD.h"

#include <string>

#include "analytics/errors/ErrorReporting.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/OrderListComponent.h"
#include "island_hud/converters/ConverterHudPresenterHelper.h"
#include "platform/scene/animation/Animator.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(ConverterIdleHUD);

void ConverterIdleHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    TimedOrderListHUD::Setup(hudId, owner);
    // Cleared before the data lookup, so the early return below leaves no id from a previous
    // owner.
    resourceObjectId.clear();
    const Ref<GridObjectData> data = dataProviderSystem->GetGridObjectData(entity->objectId());
    if (!data) {
        ErrorReporting::RecordException("ConverterIdleHUD",
                                        "Setup with missing grid object data for id: " + entity->objectId());
        return;
    }
    // The badge shows no amount, so the second half of the pair is dropped.
    resourceObjectId = converterHudPresenterHelper->GetResource(*data).first;
}

void ConverterIdleHUD::UpdateHUD() {
    TimedOrderListHUD::UpdateHUD();
    // In other states the image is left as the base update set it.
    if (!entity || !entity->hasOrderList() || entity->orderList().currentState != OrderListState::CompleteReady) {
        return;
    }
    // Without a known resource the badge keeps the plain tick of a ready order.
    resourceImage->SetActive(!resourceObjectId.empty());
    // The icon lookup needs a real id. It can still return null when that id has no data.
    if (!resourceObjectId.empty()) {
        resourceImage->SetSprite(converterHudPresenterHelper->GetResourceIcon(resourceObjectId));
    }
}

}  // namespace brinehold
