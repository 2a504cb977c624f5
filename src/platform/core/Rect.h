/*
 * Keeps an upright rectangle as a corner and a size, and works out the far edges on demand. The
 * tests treat it as half-open, so two rectangles that share an edge do not overlap, and a point on
 * that edge is not in both. Combining two rectangles goes through their corners and back to a
 * size.
 */
#pragma once

#include "platform/core/Vector2.h"

namespace brinehold {

/// An upright rectangle; `x` and `y` are its smallest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The smaller edges belong to the rectangle, the greater ones do not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool Overlaps(Rect other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }
    constexpr Rect Expanded(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// Empty when the two do not overlap.
    Rect Intersection(Rect other) const {
        const Vector2 min = Vector2::Max(Min(), other.Min());
        // Raising the greater corner to at least `min` keeps the size from going negative: spans
        // 0..2 and 5..7 give 5..5, a width of 0.
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
    }
    // An empty rectangle is not skipped: its corners still stretch the result.
    Rect Union(Rect other) const {
        return FromMinMax(Vector2::Min(Min(), other.Min()), Vector2::Max(Max(), other.Max()));
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace brinehold
