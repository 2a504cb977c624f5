#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Moves its node by `velocity` in every fixed step. The colliders on and below the node make it slide along
/// obstacles and push other bodies. There is no gravity, and nothing but code turns it.
class Rigidbody : public Script {
public:
    /// After a step it is what is left once obstacles have had their say.
    Vector3 velocity;
    Setting<float> mass{this, "mass", 1};
    /// The share of its speed that it loses in a second, roughly.
    Setting<float> drag{this, "drag"};
    /// Only code moves a kinematic body; to others it is an obstacle.
    Setting<bool> isKinematic{this, "isKinematic"};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brinehold
