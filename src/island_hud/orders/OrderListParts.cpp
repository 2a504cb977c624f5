/*
 * Fills the pooled parts of an order card with texts and sprites, and binds the press of their
 * buttons to actions handed in by the card. Both setters that bind an action first drop their own
 * earlier one, so they can run again on a reused part.
 */
#include "island_hud/orders/OrderListParts.h"

#include <string>
#include <utility>

#include "commands/utilities/ConversionUtils.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(OrderCostComponentHUD);
REGISTER_SCRIPT(OrderListCompletedComponentHUD);
REGISTER_SCRIPT(OrderListDiscoverComponentHUD);
REGISTER_SCRIPT(OrderListShipUnlockComponentHUD);

void OrderCostComponentHUD::SetCost(int cost, bool hasPurchased, bool interactable, Action<> onPurchase) {
    costText->SetText(ConversionUtils::FormatCost(cost));
    hasNotPayedContainer->SetActive(!hasPurchased);
    hasPayedContainer->SetActive(hasPurchased);
    SetInteractable(interactable);
    // The card calls this again on each refresh of a part it already has, so without the removal
    // one press would pay several times. A paid order is left with no listener.
    payButton->onClick.Remove(this);
    if (!hasPurchased) {
        payButton->onClick.Add(this, std::move(onPurchase));
    }
}

void OrderCostComponentHUD::SetInteractable(bool interactable) {
    payButton->SetInteractable(interactable);
}

void OrderListCompletedComponentHUD::Init(Action<> callback) {
    complete->onClick.Remove(this);
    complete->onClick.Add(this, std::move(callback));
}

void OrderListDiscoverComponentHUD::Init(const std::string& id, int level, const Ref<Sprite>& sprite) {
    // A level of 3 gives the translated name followed by "lvl 3".
    discoveryName->SetText(Format("{0} lvl {1}", Localization::Translate("GridObjects/" + id), level));
    orderIcon->SetSprite(sprite);
}

void OrderListShipUnlockComponentHUD::Init(int shipLevel, const std::string& text) {
    shipLevelText->SetText(std::to_string(shipLevel));
    labelText->SetText(text);
}

}  // namespace brinehold
