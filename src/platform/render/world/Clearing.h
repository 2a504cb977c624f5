#pragma once

#include <optional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace brinehold {

struct Projection;

/// A round opening on the ground of the world, such as the one that a ship makes as she sails through a bank of fog.
/// Renderers that give way to it (`givesWay="true"`) fade out within it, so that what lies beneath shows through; all
/// the others are drawn as ever. There is one at most, and none until somebody opens it.
class Clearing {
public:
    static void Open(Vector3 centre, float radius);
    static void Close();
    static std::optional<Clearing> Current();

    /// The clearing as an ellipse on the screen: its centre and its two half axes, in pixels.
    struct OnScreen {
        Vector2 centre;
        Vector2 radii;

        /// 0 where the clearing is wholly open, rising to 1 at its rim and beyond.
        float Cover(Vector2 point) const;
    };
    OnScreen Project(const Projection& projection) const;

    Vector3 centre;
    float radius = 0;
};

}  // namespace brinehold
