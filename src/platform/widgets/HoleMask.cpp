/*
 * Draws a filled box with a rounded, soft-edged hole out of rings of triangles. Draw shrinks the
 * hole to a core, around which Ring traces points at growing distances, and DrawBand joins two
 * rings point by point. The first band fades from clear to opaque, and the second carries the full
 * colour past the box's edge, where the clip cuts it off.
 */
#include "platform/widgets/HoleMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/widgets/Brush.h"

namespace brinehold {
namespace {

constexpr int StepsPerCorner = 8;

/// The points, anticlockwise, that lie `distance` outside a rectangle.
std::vector<Vertex> Ring(const Brush& brush, const Rect& core, float distance, float alpha) {
    // Each corner adds nine points over its quarter turn, 36 in all, whatever the distance.
    // DrawBand relies on this to pair two rings by index.
    std::vector<Vertex> ring;
    float quarter = 0;
    for (const Vector2 corner : {core.Max(), Vector2{core.x, core.YMax()}, core.Min(), Vector2{core.XMax(), core.y}}) {
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle = (quarter + static_cast<float>(step) / StepsPerCorner) * Maths::Pi / 2;
            const Vector2 point = corner + Vector2{std::cos(angle), std::sin(angle)} * distance;
            ring.push_back({brush.ToScreen(point), {}, Color::White.WithAlpha(alpha)});
        }
        ++quarter;
    }
    return ring;
}

void DrawBand(const Brush& brush, const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) {
    std::vector<Vertex> triangles;
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        triangles.insert(triangles.end(),
                         {inner.at(i), outer.at(i), outer.at(next), inner.at(i), outer.at(next), inner.at(next)});
    }
    brush.list.AddTriangles(triangles, brush.paint);
}

}  // namespace

REGISTER_ELEMENT("mask", RectTransform, HoleMask);

Rect HoleMask::HoleIn(const Rect& box) const {
    return {box.x + hole->x * box.width, box.y + hole->y * box.height, hole->width * box.width,
            hole->height * box.height};
}

bool HoleMask::Covers(Vector2 localPoint) {
    // Tests the plain rectangle, without the rounding or the soft edge that Draw gives it.
    return !HoleIn(GetRect().LocalRect()).Contains(localPoint);
}

void HoleMask::Draw(const Brush& brush) {
    const Quad box = brush.ToScreen(brush.rect);
    const Rect opening = HoleIn(brush.rect);
    if (!opening.Overlaps(brush.rect) || opening.IsEmpty()) {
        brush.list.AddSolid(box, brush.paint.tint);
        return;
    }
    // The radius is at most half the shorter side: in a hole 100 x 30 the default 24 becomes 15,
    // and the core flattens to a line.
    const float corner = std::min({*radius, opening.width / 2, opening.height / 2});
    const Rect core = opening.Expanded(-corner);
    const std::vector<Vertex> rim = Ring(brush, core, corner + softness, 1);
    brush.list.PushClip(box.Bounds());
    DrawBand(brush, Ring(brush, core, corner, 0), rim);
    // Width plus height exceeds the box's diagonal, so this band reaches the far corners from a
    // hole anywhere in the box.
    DrawBand(brush, rim, Ring(brush, core, corner + softness + brush.rect.width + brush.rect.height, 1));
    brush.list.PopClip();
}

}  // namespace brinehold
