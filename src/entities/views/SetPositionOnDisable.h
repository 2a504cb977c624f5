#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Puts a part of a view back in its place when the view returns to its pool.
class SetPositionOnDisable : public Script {
    void OnDisable() override;

    OptionalChild<Node> transformForReposition{this, "transformForReposition"};
    Setting<Vector3> localPositionOnDisable{this, "localPositionOnDisable"};
};

}  // namespace brinehold
