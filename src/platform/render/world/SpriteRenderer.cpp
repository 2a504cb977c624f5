/*
 * Draws one picture, or a plain rectangle without a sprite, on a plane chosen by its facing. Size,
 * pivot, offset and flip make a flat rectangle, Plane places it in the world, and ScreenQuad
 * projects it; Draw, ScreenBounds and GroundBounds all start from that quad. Draw then picks how
 * the sprite fills it: sliced, tiled, cut into cells around a clearing, or whole.
 */
#include "platform/render/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Time.h"
#include "platform/core/Maths.h"
#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

REGISTER_ELEMENT("sprite", SpriteRenderer);

namespace {

/// Seen from above at a slant, y and z both run up the screen, so a squash along either one squashes the picture.
Vector2 BillboardScale(Vector3 scale) {
    // Takes whichever of y and z is further from 1: (1, 1.2, 0.5) gives a height of 0.5. On a tie
    // y wins.
    return {scale.x, std::abs(scale.z - 1) > std::abs(scale.y - 1) ? scale.z : scale.y};
}

float LeanOf(const Node& node) {
    const float rise = node.Right().y;
    const float uprightness = node.Up().y;
    // For a node rolled by 30 degrees, right.y is 0.5 and up.y about 0.866, which gives 30 back.
    // When both axes are level, as for a node lying flat, the angle would be noise, so there is no
    // lean.
    return std::abs(rise) + std::abs(uprightness) < 0.001f ? 0 : std::atan2(rise, uprightness) * Maths::Rad2Deg;
}

}  // namespace

Vector2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->WorldSize() : Vector2::Zero);
}

Rect SpriteRenderer::GroundBounds(const Projection& projection) const {
    const Quad quad = ScreenQuad(projection);
    const auto ground = [&](Vector2 corner) {
        const Ray ray = projection.RayThrough(corner);
        // A corner whose ray does not meet the plane y = 0 falls back to the ray's origin.
        return ray.GetPoint(ray.DistanceToPlane(Vector3::Up, Vector3::Zero).value_or(0)).XZ();
    };
    return Quad{ground(quad.bottomLeft), ground(quad.bottomRight), ground(quad.topRight), ground(quad.topLeft)}
        .Bounds();
}

void SpriteRenderer::Draw(DrawList& list, const Projection& projection) const {
    const Quad quad = ScreenQuad(projection);
    if (!sprite) {
        list.AddSolid(quad, paint.tint);
    } else if (mode == SpriteMode::Sliced) {
        // Slicing gets the target size in the sprite's own pixels, so it follows Size and not the
        // size on the screen.
        list.AddSliced(sprite, quad, Size() * sprite->pixelsPerUnit, paint);
    } else if (mode == SpriteMode::Tiled) {
        const Vector2 ownSize = sprite->WorldSize();
        // Unless tiling is set, copies keep the sprite's natural size: a width of 6 with a sprite
        // 2 wide makes 3 repeats.
        const Vector2 repeats = tiling.value_or(Vector2{Size().x / ownSize.x, Size().y / ownSize.y});
        list.AddTiled(sprite, quad, repeats, textureOffset - scroll * static_cast<float>(Time::ScaledTime()), paint);
    } else if (givesWay && Clearing::Current()) {
        AddInCells(list, quad, Clearing::Current()->Project(projection));
    } else {
        list.AddSprite(sprite, quad, paint);
    }
}

void SpriteRenderer::AddInCells(DrawList& list, const Quad& quad, const Clearing::OnScreen& opening) const {
    // One picture has only four corners to fade: cut into cells about a quarter of the clearing across, a picture
    // that the clearing crosses opens round and soft.
    const Rect bounds = quad.Bounds();
    // A picture clear of the opening needs no cells and goes out as one sprite.
    if (!bounds.Overlaps(Rect::FromCenter(opening.centre, opening.radii * 2))) {
        list.AddSprite(sprite, quad, paint);
        return;
    }
    // Half the smaller radius, and at least one pixel so that the divisions below hold. Radii of
    // 80 and 40 give cells of 20, so bounds of 200 by 90 take 10 columns and 5 rows, if MostCells
    // allows.
    const float cell = std::max(std::min(opening.radii.x, opening.radii.y) / 2, 1.0f);
    const int columns = std::clamp(static_cast<int>(std::ceil(bounds.width / cell)), 1, MostCells);
    const int rows = std::clamp(static_cast<int>(std::ceil(bounds.height / cell)), 1, MostCells);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect fractions{static_cast<float>(column) / static_cast<float>(columns),
                                 static_cast<float>(row) / static_cast<float>(rows), 1.0f / static_cast<float>(columns),
                                 1.0f / static_cast<float>(rows)};
            // The same fractions cut the quad and the sprite, so the cells together show the whole
            // picture without a shift.
            list.AddSprite(sprite, quad.Section(fractions), paint, fractions);
        }
    }
}

Rect SpriteRenderer::ScreenBounds(const Projection& projection) const {
    return ScreenQuad(projection).Bounds();
}

void SpriteRenderer::DescribeProperties(AnimatedProperties& properties) {
    Renderer::DescribeProperties(properties);
    properties.Add("offset", offset);
    properties.Add("textureOffset", textureOffset);
    properties.Add("flipX", flipX);
    // Goes through functions because the size may be unset: an animation then reads the sprite's
    // own size as its start.
    properties.Add(
        "size", [this] { return Size(); }, [this](Vector2 value) { SetSize(value); });
}

void SpriteRenderer::Configure(const TemplateReader& reader) {
    Renderer::Configure(reader);
    sprite = ReadSprite(reader);
    reader.Read("facing", facing);
    reader.Read("mode", mode);
    reader.Read("size", size);
    reader.Read("flipX", flipX);
    reader.Read("offset", offset);
    reader.Read("pivot", pivot);
    reader.Read("tiling", tiling);
    reader.Read("scroll", scroll);
}

PicturePlane SpriteRenderer::Plane(const Projection& projection) const {
    const Node& node = GetNode();
    const Transform& world = node.WorldTransform();
    if (facing != Facing::Camera) {
        return {world.origin, world.right, facing == Facing::Ground ? world.forward : world.up};
    }
    // The camera's axes carry nothing of the node, so lean and scale are put in here. Turning
    // comes first, as it mixes the two axes: unequal scales applied before it would skew the
    // picture.
    const PicturePlane plane =
        PicturePlane{world.origin, projection.view.right, projection.view.up}.Turned(LeanOf(node));
    const Vector2 scale = BillboardScale(node.LossyScale());
    return {plane.origin, plane.across * scale.x, plane.up * scale.y};
}

Quad SpriteRenderer::ScreenQuad(const Projection& projection) const {
    // A negative width mirrors the picture about its pivot. With width 2 and pivot 0.25 it reaches
    // from -0.5 to 1.5, and flipped from 0.5 to -1.5; the offset itself is not mirrored.
    const Vector2 extent = Vector2::Scale(Size(), {flipX ? -1.0f : 1.0f, 1});
    const Vector2 corner = offset - Vector2::Scale(extent, pivot.value_or(sprite ? sprite->pivot : Vector2::One / 2));
    return projection.ToScreen(Plane(projection).Corners({corner.x, corner.y, extent.x, extent.y}));
}

}  // namespace brinehold
