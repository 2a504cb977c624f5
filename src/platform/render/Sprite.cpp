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
    const auto pixels = [scale](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return paint(pixels(size.x), pixels(size.y));
}

}  // namespace brinehold
