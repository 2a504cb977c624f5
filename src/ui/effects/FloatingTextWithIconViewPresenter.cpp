/*
 * Fills a floating label with its message and sprite, and hides the icon when the sprite is empty.
 */
#include "ui/effects/FloatingTextWithIconViewPresenter.h"

namespace brinehold {

REGISTER_SCRIPT(FloatingTextWithIconViewPresenter);

void FloatingTextWithIconViewPresenter::Setup(const std::string& message, const Ref<Sprite>& sprite) {
    upgradeText->SetText(message);
    icon->SetSprite(sprite);
    icon->SetActive(static_cast<bool>(sprite));
}

}  // namespace brinehold
