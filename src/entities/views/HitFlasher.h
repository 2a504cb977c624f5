#pragma once

#include "platform/render/world/Renderer.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Washes a ship with its flash colour when it is hit, and lets that fade. Without a list of `renderers` it takes
/// everything under the view's render root.
class HitFlasher : public Script {
public:
    /// Starts from the full amount, even in the middle of a flash.
    void StartFlash();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Update() override;
    void SetAmount(float amount);

    ChildList<Renderer> renderers{this, "renderers"};
    Setting<float> flashInitAmount{this, "flashInitAmount", 0.9f};
    Setting<float> flashTimeLenght{this, "flashTimeLenght", 0.5f};
    float currentFlashTimeLength = 0;
};

}  // namespace brinehold
