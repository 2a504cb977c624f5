#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Texture.h"

namespace brinehold {

Ref<Sprite> Sprite::FromTexture(Ref<Texture> texture, std::string name) {
    auto sprite = MakeRef<Sprite>();
    sprite->name = std::move(name);
    sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

Bitmap Sprite::Rasterize(float scale) const {
    if (texture) {
        return texture->Pixels();
    }
    const auto pixels = [scale](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return paint(pixels(size.x), pixels(size.y));
}

}  // namespace brinehold
