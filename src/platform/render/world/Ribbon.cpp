/*
 * Projects points to pixels as they are added, then builds a triangle strip's worth of separate
 * triangles around them. Add must be called in order along the band, and the projection, held by
 * reference, must outlive the ribbon.
 */
#include "platform/render/world/Ribbon.h"

#include <algorithm>

#include "platform/render/Sprite.h"

namespace brinehold {

void Ribbon::Add(Vector3 point, float width, Color color) {
    const float pixelsPerUnit = projection.PixelsPerUnitAt(point);
    const Vector2 position = projection.ToScreen(point).XY();
    // Points behind a perspective camera are left out, and their neighbours join directly. A point
    // on the same pixel position as the last would give a segment without direction.
    if (pixelsPerUnit > 0 && (joints.empty() || joints.back().position != position)) {
        joints.push_back({position, width * pixelsPerUnit, color});
    }
}

Rect Ribbon::Bounds() const {
    // Starting at the first joint keeps the screen's origin out of the bounds.
    Rect bounds = Rect::FromCenter(joints.empty() ? Vector2::Zero : joints.front().position, {});
    for (const Joint& joint : joints) {
        bounds = bounds.Union(Rect::FromCenter(joint.position, Vector2::One * joint.width));
    }
    return bounds;
}

void Ribbon::Draw(DrawList& list, const Ref<Sprite>& sprite, const Paint& paint) const {
    std::vector<Vertex> triangles;
    Vertex previousLeft;
    Vertex previousRight;
    float widest = 0;
    for (std::size_t index = 0; joints.size() > 1 && index < joints.size(); ++index) {
        const Joint& joint = joints.at(index);
        const Vector2 arriving = joint.position - joints.at(index == 0 ? 0 : index - 1).position;
        const Vector2 leaving = joints.at(std::min(index + 1, joints.size() - 1)).position - joint.position;
        // The heading halves the angle between the two segments. At either end one of them is
        // zero, and the heading relies on its Normalized being zero too.
        const Vector2 heading = (arriving.Normalized() + leaving.Normalized()).Normalized();
        // A quarter turn to the left: heading (1, 0) with width 4 gives (0, 2).
        const Vector2 side = Vector2{-heading.y, heading.x} * (joint.width / 2);
        // Counts joints, not length: five joints lie at 0, 0.25, 0.5, 0.75 and 1, however far
        // apart.
        const float along = static_cast<float>(index) / static_cast<float>(joints.size() - 1);
        const Vertex left{joint.position + side, {along, 1}, joint.color};
        const Vertex right{joint.position - side, {along, 0}, joint.color};
        if (index > 0) {
            triangles.insert(triangles.end(), {previousLeft, previousRight, right, previousLeft, right, left});
        }
        previousLeft = left;
        previousRight = right;
        widest = std::max(widest, joint.width);
    }
    if (sprite) {
        list.AddTriangles(sprite, widest / sprite->size.y, triangles, paint);
    } else {
        list.AddTriangles(triangles, paint);
    }
}

}  // namespace brinehold
