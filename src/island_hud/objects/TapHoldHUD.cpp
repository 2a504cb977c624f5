/*
 * Hands the given fill amount straight to the ring's image, without clamping or storing it.
 */
#include "island_hud/objects/TapHoldHUD.h"

#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(TapHoldHUD);

void TapHoldHUD::SetFillPercentage(float percentage) {
    fillImage->SetFillAmount(percentage);
}

}  // namespace brinehold
