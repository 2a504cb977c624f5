#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace brinehold {

/// A picture in memory: premultiplied 0xAARRGGBB pixels, top row first, without padding between rows.
/// That is Cairo's ARGB32 layout, so Cairo can draw straight into `pixels`.
struct Bitmap {
    Bitmap() = default;
    /// A fully transparent picture.
    Bitmap(int width, int height);

    /// Throws when the bytes are not a PNG file.
    static Bitmap FromPng(std::string_view bytes);
    std::string ToPng() const;

    std::uint32_t& At(int column, int row);
    std::uint32_t At(int column, int row) const;

    /// Converts between a plain colour and the stored form.
    static std::uint32_t Pack(Color color);
    static Color Unpack(std::uint32_t pixel);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace brinehold
