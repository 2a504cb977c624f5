/*
 * Puts the won chest's picture on the overlay, looking the sprite up by name in the atlas service.
 */
#include "ui/overlays/ChestOverlayViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(ChestOverlayViewPresenter);

void ChestOverlayViewPresenter::Setup(const std::string& icon) {
    chestIcon->SetSprite(spriteAtlasService->GetSprite(icon));
}

}  // namespace brinehold
