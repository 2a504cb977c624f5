/*
 * Swaps the sprite of the Image on the button's own node; without an Image there, nothing changes.
 */
#include "ui/widgets/PriceFill.h"

#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

void WearPriceFill(Button& button, CurrencyType currency) {
    if (const Handle<Image> fill = button.GetNode().GetScript<Image>()) {
        fill->SetSpriteNamed(currency == CurrencyType::Hard ? "kit_button_gem" : "kit_button_go");
    }
}

}  // namespace brinehold
