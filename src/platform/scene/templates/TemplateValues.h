#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Layers.h"

// How attribute texts become values; false means malformed. Overload `ParseAttribute` beside a type to add it.
namespace brinehold {

/// Splits at white space and commas.
std::vector<std::string_view> AttributeWords(std::string_view text);

bool ParseAttribute(std::string_view text, std::string& value);
bool ParseAttribute(std::string_view text, bool& value);
bool ParseAttribute(std::string_view text, int& value);
bool ParseAttribute(std::string_view text, std::int64_t& value);
bool ParseAttribute(std::string_view text, float& value);
bool ParseAttribute(std::string_view text, double& value);
/// "x y", or one number for both.
bool ParseAttribute(std::string_view text, Vector2& value);
/// "x y z", "x y" (z stays as it was), or one number for all.
bool ParseAttribute(std::string_view text, Vector3& value);
/// "x y width height".
bool ParseAttribute(std::string_view text, Rect& value);
/// "#RRGGBB", "#RRGGBBAA", a plain name, or a name that a `<color>` of the content defines; then, optionally, an alpha.
bool ParseAttribute(std::string_view text, Color& value);
/// Layer names, or "all".
bool ParseAttribute(std::string_view text, LayerMask& value);

/// A member's name in any case.
template <class Enum>
    requires std::is_enum_v<Enum>
bool ParseAttribute(std::string_view text, Enum& value) {
    const std::optional<Enum> parsed = TryParseEnum<Enum>(text, true);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ParseAttribute(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : AttributeWords(text)) {
        if (!ParseAttribute(word, values.emplace_back())) {
            return false;
        }
    }
    return true;
}

template <class T>
bool ParseAttribute(std::string_view text, std::optional<T>& value) {
    return ParseAttribute(text, value.emplace());
}

}  // namespace brinehold
