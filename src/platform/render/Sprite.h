#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/Bitmap.h"

namespace brinehold {

class Texture;

/// The edges of a sprite that keep their size when it is stretched, in art pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

/// A named picture. Most are vector art, turned into pixels only when drawn and at the size they are drawn.
struct Sprite {
    /// The picture at `scale` pixels to the art pixel. A texture's sprite has only its own size.
    Bitmap Rasterize(float scale) const;
    /// The pixels that a side of this many art pixels takes when rasterised at `scale`.
    static int PixelsAlong(float side, float scale);

    /// Its size in the world.
    Vector2 WorldSize() const { return {size.x / pixelsPerUnit, size.y / pixelsPerUnit}; }

    std::string name;
    /// In art pixels, which are the interface's units at 1920 x 1080.
    Vector2 size;
    /// The point that sits on the node, from (0, 0) at the lower left to (1, 1).
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = 100;

    /// Exactly one of these two is set.
    Ref<Texture> texture;
    std::function<Bitmap(int width, int height)> paint;
};

}  // namespace brinehold
