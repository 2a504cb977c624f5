#pragma once

#include <array>

#include "platform/core/Ray.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace brinehold {

/// Four points in the world, in the order of a `Quad`'s corners.
using WorldQuad = std::array<Vector3, 4>;

/// How a camera maps the world onto the screen at one moment. A screen point's z is its depth.
///
/// An orthographic view has no near plane, and when it looks down it measures depth from the level plane through the
/// camera. So a camera at y = 0 shows its own position in the middle of the screen, and depth 0 is the ground.
struct Projection {
    /// For nodes on a screen canvas, whose positions are already pixels.
    static Projection ForScreen();

    Vector3 ToScreen(Vector3 world) const;
    Vector3 ToWorld(Vector3 screen) const;
    /// An orthographic ray starts far behind the camera, so that it meets everything that is drawn.
    Ray RayThrough(Vector2 screen) const;
    /// Empty when a corner lies behind a perspective camera. A picture is stretched evenly between the corners.
    Quad ToScreen(const WorldQuad& corners) const;
    /// 0 behind a perspective camera.
    float PixelsPerUnitAt(Vector3 world) const;

    /// The camera's place and its three directions, each of length 1.
    Transform view;
    Vector2 screenSize;
    bool orthographic = true;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// From the bottom of a perspective view to its top, in degrees.
    float fieldOfView = 60;
};

}  // namespace brinehold
