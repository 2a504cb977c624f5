/*
 * Turns a plane's two step vectors about its origin and maps a flat rectangle to four world
 * points, going round from (x, y) by way of (XMax, y).
 */
#include "platform/render/world/Facing.h"

#include <cmath>

#include "platform/core/Maths.h"

namespace brinehold {

PicturePlane PicturePlane::Turned(float degrees) const {
    const float cosine = std::cos(degrees * Maths::Deg2Rad);
    const float sine = std::sin(degrees * Maths::Deg2Rad);
    // At 90 degrees the new across is the old up, and the new up is the old across reversed.
    return {origin, across * cosine + up * sine, up * cosine - across * sine};
}

WorldQuad PicturePlane::Corners(const Rect& area) const {
    const auto at = [this](float x, float y) { return origin + across * x + up * y; };
    return {at(area.x, area.y), at(area.XMax(), area.y), at(area.XMax(), area.YMax()), at(area.x, area.YMax())};
}

}  // namespace brinehold
