#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinehold {

/// A 128-bit identifier; all zero by default.
struct Guid {
    /// Drawn from the operating system, so that a seeded game does not repeat its identifiers.
    static Guid NewGuid();
    /// Accepts 32 hexadecimal digits, with or without the four dashes.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);

    /// Lower case with dashes; the format "N" leaves the dashes out.
    std::string ToString(std::string_view format = {}) const;
    auto operator<=>(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

}  // namespace brinehold
