/*
 * Converts colours to and from text and blends them. Text that can't be read gives an empty
 * result. Hex digits may be in either case, but names must match exactly.
 */
#include "platform/core/Color.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Maths.h"

namespace brinehold {

namespace {

constexpr std::pair<std::string_view, Color> Names[] = {
    {"white", Color::White},   {"black", Color::Black}, {"clear", Color::Clear},     {"gray", Color::Gray},
    {"grey", Color::Gray},     {"red", Color::Red},     {"green", Color::Green},     {"blue", Color::Blue},
    {"yellow", Color::Yellow}, {"cyan", Color::Cyan},   {"magenta", Color::Magenta},
};

// Clamps first, so the result fits two hex digits. 0.5 gives 127.5, which rounds up to 128, or 80
// in hex.
long ToByte(float channel) {
    return std::lround(Maths::Clamp01(channel) * 255);
}

std::optional<Color> ParseDigits(std::string_view digits) {
    // Up to four digits mean one per channel, more mean two. Five digits make too few channels and
    // seven leave one over, so both are refused.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / width;
    if (count < 3 || count > 4 || digits.size() % width != 0) {
        return std::nullopt;
    }
    // Alpha stays 1 when the text has three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The end pointer shows whether the whole channel was read; of "1G", just the 1 would be.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Dividing by 15 makes a single digit equal its doubled form: 8 / 15 is the same as 136 /
        // 255 for "88".
        channels.at(i) = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    const auto [r, g, b, a] = channels;
    return Color{r, g, b, a};
}

}  // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    for (const auto& [name, color] : Names) {
        if (name == text) {
            return color;
        }
    }
    return std::nullopt;
}

Color Color::Lerp(Color from, Color to, float t) {
    return {Maths::Lerp(from.r, to.r, t), Maths::Lerp(from.g, to.g, t), Maths::Lerp(from.b, to.b, t),
            Maths::Lerp(from.a, to.a, t)};
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

}  // namespace brinehold
