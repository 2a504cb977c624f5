#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace brinehold {

/// What a graphic draws with: the frame's list, the way from its own space to the screen, and its colouring.
struct Brush {
    Vector2 ToScreen(Vector2 local) const {
        const Vector3 point = transform.MapPoint({local.x, local.y, 0});
        return {point.x, point.y};
    }

    Quad ToScreen(const Rect& local) const {
        return {ToScreen(local.Min()), ToScreen(Vector2{local.XMax(), local.y}), ToScreen(local.Max()),
                ToScreen(Vector2{local.x, local.YMax()})};
    }

    float PixelsPerUnit() const { return Vector2{transform.right.x, transform.right.y}.Magnitude(); }

    DrawList& list;
    Transform transform;
    /// The graphic's box, in its own space.
    Rect rect;
    /// Its colour under the alpha of its groups.
    Paint paint;
    /// Pixels to the unit for something that is not scaled.
    float canvasScale = 1;
};

}  // namespace brinehold
