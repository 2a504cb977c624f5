#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Shows its node once, for `duration` seconds of real time. After that it hides it again whenever it is activated.
class AutoDisable : public Script {
private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { currentDuration = duration; }

    Setting<float> duration{this, "duration"};
    float currentDuration = 0;
};

}  // namespace brinehold
