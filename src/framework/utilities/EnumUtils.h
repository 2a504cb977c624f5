#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/core/Strings.h"

namespace brinehold::EnumUtils {

template <NamedEnum Enum>
std::string ToString(Enum value, bool toLower = false) {
    return toLower ? Strings::ToLower(EnumName(value)) : EnumName(value);
}

template <NamedEnum Enum>
std::optional<std::string> ToString(std::optional<Enum> value, bool toLower = false) {
    return value ? std::optional(ToString(*value, toLower)) : std::nullopt;
}

/// Takes a name in any letter case, or a number. Throws `ArgumentError` for anything else.
template <NamedEnum Enum>
Enum Parse(std::string_view value) {
    return ParseEnum<Enum>(value, true);
}

}  // namespace brinehold::EnumUtils
