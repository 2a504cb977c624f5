/*
 * Yields a sprite's pixels, from its texture or from its painter.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Texture.h"

namespace brinehold {

Bitmap Sprite::Rasterize(float scale) const {
    if (texture) {
        return texture->Pixels();
    }
    return paint(PixelsAlong(size.x, scale), PixelsAlong(size.y, scale));
}

// Rounds to the nearest pixel, but gives at least 1: 3 at scale 0.1 is 0.3, hence 1.
int Sprite::PixelsAlong(float side, float scale) {
    return std::max(1, static_cast<int>(std::lround(side * scale)));
}

}  // namespace brinehold
