#pragma once

#include "platform/scene/Script.h"
#include "platform/widgets/controls/Slider.h"

namespace brinehold {

/// A health bar, with a second bar behind it that trails after each hit. The kit `<hpBar>` is one.
class HpBarView : public Script {
public:
    void Init(float hpValue);
    /// Call it every frame, with the health as a fraction of its maximum.
    void SetData(float newHp);

private:
    Child<Slider> damageBar{this, "damageBar"};
    Child<Slider> healthBar{this, "healthBar"};
    Setting<float> damageBarSpeed{this, "damageBarSpeed", 2};
};

}  // namespace brinehold
