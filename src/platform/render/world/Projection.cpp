/*
 * Maps points between world and screen by splitting the offset from the camera into its right, up
 * and forward parts. ToScreen and ToWorld must measure depth by the same rule, or a round trip
 * would miss its start; RayThrough and the quad overload build on them.
 */
#include "platform/render/world/Projection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Maths.h"
#include "platform/render/Screen.h"

namespace brinehold {

namespace {

constexpr float NearPlane = 0.01f;
constexpr float RayBackoff = 100;

/// Half the height that the view covers at a depth, in world units.
float HalfHeightAt(const Projection& projection, float depth) {
    // A field of view of 60 at depth 10 gives 10 * tan(30), about 5.77 units.
    const float half = projection.orthographic ? projection.orthographicSize
                                               : depth * std::tan(projection.fieldOfView / 2 * Maths::Deg2Rad);
    // Callers divide by this, so it must not be zero.
    return half == 0 ? NearPlane : half;
}

bool MeasuresFromLevelPlane(const Projection& projection) {
    // The threshold also keeps the divisions by forward.y away from zero.
    return projection.orthographic && projection.view.forward.y < -0.1f;
}

}  // namespace

Projection Projection::ForScreen() {
    const Vector2 size = Screen::Size();
    // Half the screen height as view size makes one unit one pixel, and the centred origin puts
    // world (0, 0) at screen (0, 0).
    return {.view = {.origin = Vector3::FromXY(size / 2)}, .screenSize = size, .orthographicSize = size.y / 2};
}

Vector3 Projection::ToScreen(Vector3 world) const {
    const Vector3 offset = world - view.origin;
    // A point 4 below the camera, seen with forward.y at -0.5, has depth 8, wherever it lies
    // sideways.
    const float depth = MeasuresFromLevelPlane(*this) ? offset.y / view.forward.y : Vector3::Dot(offset, view.forward);
    const float scale = screenSize.y / 2 / HalfHeightAt(*this, depth);
    return {screenSize.x / 2 + Vector3::Dot(offset, view.right) * scale,
            screenSize.y / 2 + Vector3::Dot(offset, view.up) * scale, depth};
}

Vector3 Projection::ToWorld(Vector3 screen) const {
    const Vector2 across = (screen.XY() - screenSize / 2) * (HalfHeightAt(*this, screen.z) * 2 / screenSize.y);
    const Vector3 offset = view.right * across.x + view.up * across.y;
    // The step across the screen may change the height; this much travel along forward brings it
    // back to the camera's level, where depth counts from.
    const float toLevelPlane = MeasuresFromLevelPlane(*this) ? -offset.y / view.forward.y : 0;
    return view.origin + offset + view.forward * (screen.z + toLevelPlane);
}

Ray Projection::RayThrough(Vector2 screen) const {
    if (orthographic) {
        return {ToWorld(Vector3::FromXY(screen, -RayBackoff)), view.forward};
    }
    return {view.origin, (ToWorld(Vector3::FromXY(screen, 1)) - view.origin).Normalized()};
}

Quad Projection::ToScreen(const WorldQuad& corners) const {
    // One corner too near or behind drops the whole quad, as its projection would be flipped or
    // blown up.
    if (!orthographic &&
        std::ranges::any_of(corners, [this](Vector3 corner) { return PixelsPerUnitAt(corner) == 0; })) {
        return {};
    }
    const auto corner = [&](int index) { return ToScreen(corners.at(index)).XY(); };
    return {corner(0), corner(1), corner(2), corner(3)};
}

float Projection::PixelsPerUnitAt(Vector3 world) const {
    const float depth = Vector3::Dot(world - view.origin, view.forward);
    return orthographic || depth > NearPlane ? screenSize.y / 2 / HalfHeightAt(*this, depth) : 0;
}

}  // namespace brinehold
