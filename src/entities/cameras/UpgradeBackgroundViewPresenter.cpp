/*
 * Scales a sprite in whole steps to cover a view of the given half height at the screen's aspect
 * ratio.
 */
#include "entities/cameras/UpgradeBackgroundViewPresenter.h"

#include <cmath>

#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(UpgradeBackgroundViewPresenter);

void UpgradeBackgroundViewPresenter::Setup(float orthoSize) {
    const Vector2 screen = Screen::Size();
    const float viewHeight = std::ceil(2.0f * orthoSize);
    const float viewWidth = std::ceil(viewHeight * screen.x / screen.y);
    const Ref<Sprite>& sprite = spriteRenderer->sprite;
    // Without a sprite the old scale stays.
    if (!sprite || screen.y <= 0) {
        return;
    }
    const Vector2 spriteSize = sprite->WorldSize();
    // An orthoSize of 5 at 1920 by 1080 needs 18 by 10, so a 4 by 4 sprite is scaled by 5 and 3.
    spriteRenderer->GetNode().SetLocalScale(
        {std::ceil(viewWidth / spriteSize.x), std::ceil(viewHeight / spriteSize.y), 1.0f});
}

}  // namespace brinehold
