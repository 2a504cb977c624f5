#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/EnumNames.h"

namespace brinehold {

/// Number formats, the same in every locale: "" (the shortest text that reads back), "N0" (grouped), "F1", "P0", "D2",
/// "X2", and pictures such as "0.#", "00", "#.00" and "#,0". Shown halves round away from zero. Reals also take "G7":
/// at most that many significant digits, with an exponent when the number is far from 1.
std::string FormatNumber(std::int64_t number, std::string_view format);
std::string FormatNumber(std::uint64_t number, std::string_view format);
std::string FormatNumber(float number, std::string_view format);
std::string FormatNumber(double number, std::string_view format);

/// The text of a number, a flag ("True", "False"), an enumeration (its name), an optional (empty when absent) or
/// anything with a ToString.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view format = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(value, format);
    } else if constexpr (std::is_unsigned_v<T>) {
        return FormatNumber(static_cast<std::uint64_t>(value), format);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), format);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToText(*value, format) : std::string();
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else {
        return value.ToString();
    }
}

/// A borrowed argument of Format.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value) : value(&value), toText(&TextOf<T>) {}

    std::string Text(std::string_view format) const { return toText(value, format); }

private:
    template <class T>
    static std::string TextOf(const void* value, std::string_view format) {
        return ToText(*static_cast<const T*>(value), format);
    }

    const void* value;
    std::string (*toText)(const void*, std::string_view);
};

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills "{0}", "{1:F1}" and "{2,-8}" in a pattern, which may come from a translation; "{{" and "}}" are braces.
/// Throws FormatError for a malformed pattern or a missing argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatArguments(pattern, {arguments.begin(), arguments.size()});
}

/// Format with arguments that are counted at run time.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& texts);

}  // namespace brinehold
