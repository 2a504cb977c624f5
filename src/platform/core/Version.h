#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace brinehold {

/// Two to four numbers separated by dots. A missing component is -1, so "0.16" comes before "0.16.0".
struct Version {
    constexpr Version() = default;
    constexpr Version(int major, int minor, int build = -1, int revision = -1)
        : major(major), minor(minor), build(build), revision(revision) {}

    static std::optional<Version> TryParse(std::string_view text);
    /// Throws FormatError.
    static Version Parse(std::string_view text);

    std::string ToString() const;
    auto operator<=>(const Version&) const = default;

    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;
};

}  // namespace brinehold
