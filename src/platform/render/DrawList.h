#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace brinehold {

struct Sprite;
class Texture;

/// Four corners on the screen.
struct Quad {
    static Quad FromRect(const Rect& rect);

    /// The point at fractions `u` across and `v` up.
    Vector2 At(float u, float v) const;
    /// The piece that covers the given fractions of this quad.
    Quad Section(const Rect& fractions) const;
    Rect Bounds() const;

    Vector2 bottomLeft;
    Vector2 bottomRight;
    Vector2 topRight;
    Vector2 topLeft;
};

/// A corner of a triangle. `uv` runs from (0, 0) at the picture's lower left to (1, 1).
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color{1, 1, 1, 1};
};

/// How a picture is coloured as it is drawn.
struct Paint {
    Color tint{1, 1, 1, 1};
    /// How far the picture is washed over with `flashColor`, 0 to 1.
    float flash = 0;
    Color flashColor{1, 1, 1, 1};
    /// Drains the colour, for things that are locked or switched off.
    bool grey = false;
    /// Adds light to what is behind instead of covering it.
    bool additive = false;
    /// Keeps only the shape, filled with the tint.
    bool silhouette = false;
};

/// The version of a picture's pixels that a command draws.
enum class PixelFilter { None, Grey, Silhouette };

/// A run of triangles that share a picture and a clip rectangle. Without a picture they are a solid colour.
struct DrawCommand {
    Ref<Sprite> sprite;
    Ref<Texture> texture;
    /// Screen pixels to the art pixel, which decides how finely the sprite is rasterised.
    float scale = 1;
    PixelFilter filter = PixelFilter::None;
    bool additive = false;
    /// Whether the triangles are parallelograms of one colour, laid as `AddTiled` and `AddSprite` lay them, whose
    /// corners' `uv` stay within the picture: a large picture that is mostly empty may then be kept and drawn as only
    /// its cells that are not.
    bool cuttable = false;
    Rect clip;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

/// One frame's picture, back to front, in screen pixels with y up. Filling it needs no graphics card.
/// Whatever is wholly clipped or transparent, and any empty sprite or texture, is dropped at once.
class DrawList {
public:
    static constexpr Rect Whole{0, 0, 1, 1};

    explicit DrawList(Vector2 screenSize);

    /// Limits drawing to the part of `rect` inside the current clip, until the matching `PopClip`.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& Clip() const { return clips.back(); }

    void AddSolid(const Quad& quad, Color color);
    void AddGradient(const Quad& quad, Color top, Color bottom);

    /// Stretches the `source` fractions of the picture over the quad.
    void AddSprite(const Ref<Sprite>& sprite, const Quad& quad, const Paint& paint = {}, const Rect& source = Whole);
    void AddTexture(const Ref<Texture>& texture, const Quad& quad, const Paint& paint = {}, const Rect& source = Whole);

    /// Stretches only the sprite's middle. `size` is the quad's size in art pixels; borders shrink if they do not fit.
    void AddSliced(const Ref<Sprite>& sprite, const Quad& quad, Vector2 size, const Paint& paint = {});

    /// Repeats the sprite `repeats` times across and up, shifted by `offset` repeats.
    void AddTiled(const Ref<Sprite>& sprite, const Quad& quad, Vector2 repeats, Vector2 offset = {},
                  const Paint& paint = {});

    /// Three vertices to a triangle, in their own colours.
    void AddTriangles(std::span<const Vertex> triangles, const Paint& paint = {});
    /// The same, cut from a sprite that appears at `scale` screen pixels to the art pixel.
    void AddTriangles(const Ref<Sprite>& sprite, float scale, std::span<const Vertex> triangles,
                      const Paint& paint = {});

    /// Multiplies the alpha of every vertex added from `firstVertex` on by what `cover` gives at its position, 0 to 1.
    void Fade(std::size_t firstVertex, const std::function<float(Vector2)>& cover);

    Vector2 ScreenSize() const { return {clips.front().width, clips.front().height}; }
    const std::vector<DrawCommand>& Commands() const { return commands; }
    const std::vector<Vertex>& Vertices() const { return vertices; }

private:
    bool Shows(const Quad& quad) const;
    void Add(DrawCommand command, std::span<const Vertex> triangles, const Paint& paint);
    void Append(DrawCommand command, std::span<const Vertex> triangles, Color tint);

    std::vector<Rect> clips;
    std::vector<DrawCommand> commands;
    std::vector<Vertex> vertices;
};

}  // namespace brinehold
