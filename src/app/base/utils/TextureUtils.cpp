/*
 * Paints territories into a texture, either by stamping a brush texture or by filling an ellipse.
 * For a stamp, ClearTexture walks the target's pixels and the brush's together, and Stamped
 * decides from the brush pixel and the one beneath what to write, if anything. What earlier stamps
 * left in the texture is thus part of the input, and the order of stamps can matter. Both painters
 * change the texture they are given, apply it once at the end and return the same one.
 */
#include "app/base/utils/TextureUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/render/Texture.h"

namespace brinehold {
namespace {

float DistanceBetween(Color a, Color b) {
    // Alpha is left out, so two colours that differ only in alpha are at distance 0.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// What one pixel of the brush makes of the pixel under it; nothing where it leaves it alone.
std::optional<Color> Stamped(Color under, Color brush, Color color, Color borderColor) {
    if (Utils::IsSameColor(brush, color)) {
        return std::nullopt;
    }
    // Full green paints over whatever is there, an earlier border included, so touching
    // territories merge.
    if (brush.g == 1) {
        return color.WithAlpha(brush.a);
    }
    // From here on the brush pixel is border or soft edge, and neither may cover this territory's
    // own colour.
    if (Utils::IsSameColor(under, color)) {
        return std::nullopt;
    }

    const bool isClear = Utils::IsSameColor(under, Color::Clear);
    const bool overridesOpaque = Utils::AmountOfColor(under, borderColor) < 0 && brush.g <= 0 && brush.a == 1;
    const bool takesBorder = under.a < 1 || overridesOpaque;
    if (brush.b == 1) {
        // Taking the greater alpha keeps an overlapping stamp from making a pixel more
        // transparent.
        return takesBorder ? std::optional(borderColor.WithAlpha(std::max(brush.a, under.a))) : std::nullopt;
    }

    const bool isSoftEdge = brush.r == 0 && (brush.g > brush.b || (brush.b > brush.g && takesBorder));
    if (!isSoftEdge) {
        return std::nullopt;
    }
    const Color blend = Utils::ColorsBlend(color, borderColor, brush.g);
    // On a painted pixel the blend wins only if it is at least as close to the territory's colour,
    // so overlapping edges never drift back towards the border.
    return isClear ? blend : Utils::ClosestColor(color, under, blend);
}

}  // namespace

bool Utils::IsSameColor(Color colorA, Color colorB) {
    return colorA == colorB;
}

float Utils::AmountOfColor(Color color, Color reference) {
    return (color.r / reference.r + color.g / reference.g + color.b / reference.b) / 3;
}

Color Utils::ColorsBlend(Color color, Color backColor, double amount) {
    const auto mix = [amount](float front, float back) {
        // An amount of 0.25 with 1 in front and 0.2 behind gives 0.25 + 0.15 = 0.4.
        return static_cast<float>(front * amount + (1 - amount) * back);
    };
    return {mix(color.r, backColor.r), mix(color.g, backColor.g), mix(color.b, backColor.b)};
}

Color Utils::ClosestColor(Color target, Color colorA, Color colorB) {
    return DistanceBetween(target, colorA) < DistanceBetween(target, colorB) ? colorA : colorB;
}

Texture& Utils::ClearTexture(Texture& tex, Color color, Color borderColor, int xCenter, int yCenter,
                             const Texture& shape, float scale) {
    if (scale <= 0) {
        throw ArgumentError("The scale of a brush must be above 0");
    }
    const float halfWidth = static_cast<float>(shape.Width()) / scale;
    const float halfHeight = static_cast<float>(shape.Height()) / scale;
    const int xStart = Numbers::TruncateToInt(static_cast<float>(xCenter) - halfWidth);
    const int xEnd = Numbers::TruncateToInt(static_cast<float>(xCenter) + halfWidth);
    const int yStart = Numbers::TruncateToInt(static_cast<float>(yCenter) - halfHeight);
    const int yEnd = Numbers::TruncateToInt(static_cast<float>(yCenter) + halfHeight);
    // This step crosses the brush once over the painted width: 64 pixels at a scale of 4 cover 32
    // columns, in steps of 2.
    const float step = scale * 0.5f;

    float u = 0;
    for (int column = xStart; column < xEnd; ++column, u += step) {
        float v = 0;
        for (int row = yStart; row < yEnd; ++row, v += step) {
            // Whole brush pixels are taken without smoothing, so Stamped can test for channels of
            // exactly 1.
            const Color brush = shape.GetPixel(Numbers::TruncateToInt(u), Numbers::TruncateToInt(v));
            if (const std::optional<Color> painted = Stamped(tex.GetPixel(column, row), brush, color, borderColor)) {
                tex.SetPixel(column, row, *painted);
            }
        }
    }
    tex.Apply();
    return tex;
}

Texture& Utils::ClearTexture(Texture& tex, Color color, int x, int y, int radius) {
    const float radiusY = static_cast<float>(radius);
    const float radiusX = radiusY * 1.2f;
    const int xStart = std::max(0, Numbers::TruncateToInt(static_cast<float>(x) - radiusX));
    // The 1 is added because the end is exclusive: x = 50 with a radius of 10 covers columns 38 to
    // 62.
    const int xEnd = std::min(tex.Width(), Numbers::TruncateToInt(static_cast<float>(x) + radiusX + 1));
    const int yEnd = std::min(tex.Height(), y + radius + 1);
    for (int column = xStart; column < xEnd; ++column) {
        for (int row = std::max(0, y - radius); row < yEnd; ++row) {
            const float across = static_cast<float>(x - column) / radiusX;
            const float along = static_cast<float>(y - row) / radiusY;
            // A radius of 0 paints nothing, as 0 / 0 is NaN and fails this test.
            if (across * across + along * along <= 1) {
                tex.SetPixel(column, row, color);
            }
        }
    }
    tex.Apply();
    return tex;
}

}  // namespace brinehold
