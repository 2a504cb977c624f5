/*
 * Keeps a picture as rows of 32-bit pixels, with alpha in the top byte and red, green and blue
 * below it, already multiplied by alpha. Cairo reads and writes PNG through two callbacks over
 * strings, while `Pack` and `Unpack` convert single colours.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cairo.h>

#include "platform/core/Errors.h"
#include "platform/core/Maths.h"
#include "platform/render/BitmapCanvas.h"

namespace brinehold {

namespace {

constexpr int LargestSide = 16384;

std::size_t IndexOf(const Bitmap& bitmap, int column, int row) {
    // The check on the vector's size would not be enough: column 10 of a bitmap 10 wide would be
    // the first pixel of the next row.
    if (column < 0 || column >= bitmap.width || row < 0 || row >= bitmap.height) {
        throw ArgumentError("The pixel lies outside the bitmap.");
    }
    return static_cast<std::size_t>(row) * bitmap.width + column;
}

cairo_status_t ReadBytes(void* source, unsigned char* data, unsigned int length) {
    auto& bytes = *static_cast<std::string_view*>(source);
    if (bytes.size() < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, bytes.data(), length);
    // Cairo asks for the data piece by piece, so the view is moved on to where the next call
    // starts.
    bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WriteBytes(void* target, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0 || width > LargestSide || height > LargestSide) {
        throw ArgumentError("A bitmap's sides must be between 0 and 16384 pixels.");
    }
    pixels.resize(static_cast<std::size_t>(width) * height);
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    const CairoSurface decoded(cairo_image_surface_create_from_png_stream(ReadBytes, &bytes), cairo_surface_destroy);
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) {
        throw FormatError("The data is not a PNG picture.");
    }
    Bitmap bitmap(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    const BitmapCanvas canvas(bitmap);
    cairo_set_source_surface(canvas.Context(), decoded.get(), 0, 0);
    // Painting onto the still clear bitmap brings whatever pixel format the decoder chose into the
    // bitmap's own.
    cairo_paint(canvas.Context());
    return bitmap;
}

std::string Bitmap::ToPng() const {
    // The canvas takes a bitmap that it may change, which this const method cannot offer.
    Bitmap copy = *this;
    std::string bytes;
    if (cairo_surface_write_to_png_stream(BitmapCanvas(copy).Surface(), WriteBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw InvalidOperationError("The bitmap could not be encoded as PNG.");
    }
    return bytes;
}

std::uint32_t& Bitmap::At(int column, int row) {
    return pixels.at(IndexOf(*this, column, row));
}

std::uint32_t Bitmap::At(int column, int row) const {
    return pixels.at(IndexOf(*this, column, row));
}

std::uint32_t Bitmap::Pack(Color color) {
    const float alpha = Maths::Clamp01(color.a);
    const auto channel = [alpha](float value) {
        // Half transparent red gives 127.5, rounded to 128, for both alpha and red: 0x80800000.
        return static_cast<std::uint32_t>(std::lround(Maths::Clamp01(value) * alpha * 255)) & 0xFF;
    };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

Color Bitmap::Unpack(std::uint32_t pixel) {
    const auto alpha = static_cast<float>(pixel >> 24);
    // The colour of a fully transparent pixel is gone, and dividing by its alpha would fail.
    if (alpha == 0) {
        return Color::Clear;
    }
    // The limit of 1 catches pixels whose channel is greater than their alpha.
    const auto channel = [&](int shift) { return std::min(1.0f, static_cast<float>(pixel >> shift & 0xFF) / alpha); };
    return {channel(16), channel(8), channel(0), alpha / 255};
}

}  // namespace brinehold
