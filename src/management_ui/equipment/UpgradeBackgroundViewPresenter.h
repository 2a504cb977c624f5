#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The backdrop behind what the highlight camera shows.
// TODO(management_ui): everything, and its template "template_upgrade_animation_background" on the layer
// "HighlightLayer".
class UpgradeBackgroundViewPresenter : public Script {
public:
    void Setup(float /*orthoSize*/) {}
};

}  // namespace brinehold
