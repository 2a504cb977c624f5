#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/world/Projection.h"

namespace brinehold {

/// A band through points of the world that always shows its flat side to the camera: the shape of lines and trails.
class Ribbon {
public:
    explicit Ribbon(const Projection& projection) : projection(projection) {}

    /// `width` is in world units.
    void Add(Vector3 point, float width, Color color);

    Rect Bounds() const;
    /// A sprite is stretched along the whole band, from its left edge at the first point.
    void Draw(DrawList& list, const Ref<Sprite>& sprite, const Paint& paint) const;

private:
    struct Joint {
        Vector2 position;
        float width = 0;
        Color color;
    };

    const Projection& projection;
    std::vector<Joint> joints;
};

}  // namespace brinehold
