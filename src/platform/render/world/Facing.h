#pragma once

#include "platform/core/EnumNames.h"
#include "platform/render/world/Projection.h"

namespace brinehold {

/// How a flat picture is held: towards the camera, lying in its node's x-z plane with its top along z, or standing in
/// its node's x-y plane.
NAMED_ENUM(Facing, Camera, Ground, Upright);

/// A flat picture's place in the world: where its (0, 0) is, and where one step across and one step up lead.
struct PicturePlane {
    /// Turned anticlockwise, as seen from the front.
    PicturePlane Turned(float degrees) const;
    WorldQuad Corners(const Rect& area) const;

    Vector3 origin;
    Vector3 across;
    Vector3 up;
};

}  // namespace brinehold
