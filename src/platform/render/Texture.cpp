#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

namespace brinehold {

Texture::Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

Texture::Texture(int width, int height) : bitmap(width, height) {}

Color Texture::GetPixel(int x, int y) const {
    if (bitmap.pixels.empty()) {
        return Color::Clear;
    }
    return Bitmap::Unpack(bitmap.At(std::clamp(x, 0, Width() - 1), Height() - 1 - std::clamp(y, 0, Height() - 1)));
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && x < Width() && y >= 0 && y < Height()) {
        bitmap.At(x, Height() - 1 - y) = Bitmap::Pack(color);
    }
}

}  // namespace brinehold
