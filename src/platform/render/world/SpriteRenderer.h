#pragma once

#include <optional>

#include "platform/render/Sprite.h"
#include "platform/render/world/Clearing.h"
#include "platform/render/world/Facing.h"
#include "platform/render/world/Renderer.h"

namespace brinehold {

NAMED_ENUM(SpriteMode, Simple, Sliced, Tiled);

/// `<sprite>`: one picture in the world, with its pivot on the node. Without a sprite but with a size it is a plain
/// rectangle. One that faces the camera still leans with its node's turn about z.
class SpriteRenderer : public Renderer {
public:
    /// In world units, before the node's scale: the sprite's own size unless another was set.
    Vector2 Size() const;
    void SetSize(Vector2 value) { size = value; }

    /// The part of the ground that the picture hides from a camera, with z as the rectangle's y.
    Rect GroundBounds(const Projection& projection) const;

    void Draw(DrawList& list, const Projection& projection) const override;
    Rect ScreenBounds(const Projection& projection) const override;
    void DescribeProperties(AnimatedProperties& properties) override;

    Ref<Sprite> sprite;
    Facing facing = Facing::Camera;
    SpriteMode mode = SpriteMode::Simple;
    bool flipX = false;
    /// Moves the picture within its own plane, in world units, without changing where it sorts.
    Vector2 offset;
    /// Replaces the sprite's own pivot.
    std::optional<Vector2> pivot;
    /// How often a tiled sprite repeats; without it, each tile has the sprite's own size.
    std::optional<Vector2> tiling;
    /// Shifts a tiled sprite, in repeats.
    Vector2 textureOffset;
    /// Repeats a second by which a tiled sprite slides.
    Vector2 scroll;

protected:
    void Configure(const TemplateReader& reader) override;

private:
    /// Enough for a picture many clearings across.
    static constexpr int MostCells = 64;

    /// The picture in a grid of cells, so that a clearing that fades its corners has corners to fade.
    void AddInCells(DrawList& list, const Quad& quad, const Clearing::OnScreen& opening) const;
    PicturePlane Plane(const Projection& projection) const;
    Quad ScreenQuad(const Projection& projection) const;

    std::optional<Vector2> size;
};

}  // namespace brinehold
