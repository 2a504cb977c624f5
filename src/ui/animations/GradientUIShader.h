#pragma once

#include <vector>

#include "platform/scene/Script.h"
#include "platform/scene/animation/AnimationCurve.h"
#include "platform/widgets/Graphic.h"

namespace brinehold {

/// Tints its `graphics` through `gradientColors` in `duration` seconds: over and over with `loop`, else back and forth.
class GradientUIShader : public Script {
    void Start() override;
    void Update() override;
    void AdvanceTimer(float seconds);

    ChildList<Graphic> graphics{this, "graphics"};
    Setting<std::vector<Color>> gradientColors{this, "gradientColors"};
    Setting<float> duration{this, "duration", 1};
    Setting<bool> loop{this, "loop"};
    Setting<float> alpha{this, "alpha", 1};

    AnimationCurve gradient;
    float currentTimer = 0;
    Color currentColor = Color::White;
    bool increasing = true;
};

}  // namespace brinehold
