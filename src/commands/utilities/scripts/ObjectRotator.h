#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Keeps a node turning about its own axes.
class ObjectRotator : public Script {
private:
    void Awake() override;
    void LateUpdate() override;

    /// The script's own node unless the template names another.
    OptionalChild<Node> RotateTr{this, "RotateTr"};
    /// Degrees a second.
    Setting<Vector3> rotationSpeed{this, "rotationSpeed"};
};

}  // namespace brinehold
