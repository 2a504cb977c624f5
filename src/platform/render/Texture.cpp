/*
 * Holds a picture's pixels in memory or, when it has a function to draw them again, lets them go
 * until the next read or write.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace brinehold {

// The size is read before the move, as the header declares it first, and outlasts released pixels.
Texture::Texture(Bitmap bitmap) : width(bitmap.width), height(bitmap.height), bitmap(std::move(bitmap)) {}

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}

Texture::Texture(Bitmap bitmap, std::function<Bitmap()> draw) : Texture(std::move(bitmap)) {
    this->draw = std::move(draw);
}

const Bitmap& Texture::Pixels() const {
    if (bitmap.pixels.empty() && draw && width > 0 && height > 0) {
        Bitmap drawn = draw();
        if (drawn.width != width || drawn.height != height) {
            throw InvalidOperationError("A texture was drawn again at another size.");
        }
        bitmap = std::move(drawn);
    }
    return bitmap;
}

void Texture::ReleasePixels() const {
    if (draw) {
        bitmap = Bitmap();
    }
}

Color Texture::GetPixel(int x, int y) const {
    const Bitmap& pixels = Pixels();
    if (pixels.pixels.empty()) {
        return Color::Clear;
    }
    // Rows are stored from the top: at height 10, y = 0 reads row 9, and so does y = -3.
    return Bitmap::Unpack(pixels.At(std::clamp(x, 0, Width() - 1), Height() - 1 - std::clamp(y, 0, Height() - 1)));
}

void Texture::SetPixel(int x, int y, Color color) {
    // Released pixels must come back while `draw` can still make them.
    Pixels();
    draw = nullptr;
    if (x >= 0 && x < Width() && y >= 0 && y < Height()) {
        bitmap.At(x, Height() - 1 - y) = Bitmap::Pack(color);
    }
}

}  // namespace brinehold
