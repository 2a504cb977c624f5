/*
 * Draws a random tip at each enabling and puts its sprite and text into the two child widgets.
 */
#include "ui/widgets/RandomTipPicker.h"

#include "platform/core/Random.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

REGISTER_SCRIPT(RandomTipPicker);

void RandomTipPicker::OnEnable() {
    // Without tips, the picture and text stay as they were.
    if (tips.empty()) {
        return;
    }
    const TipMap& tip = *tips.at(Random::Range(0, static_cast<int>(tips.size())));
    tipImage->SetSpriteNamed(*tip.sprite);
    // Text that is no known term is shown as written.
    tipTextBox->SetText(Localization::HasTerm(*tip.text) ? Localization::Translate(*tip.text) : *tip.text);
}

}  // namespace brinehold
