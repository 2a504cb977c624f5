#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinehold {

/// A colour whose channels run from 0 to 1. Alpha is not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Gray;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// An opaque colour from 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) {
        return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain name such as "white".
    static std::optional<Color> TryParse(std::string_view text);
    /// `t` is clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "RRGGBB" and "RRGGBBAA", without the "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

}  // namespace brinehold
