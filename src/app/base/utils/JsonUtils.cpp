/*
 * Tells JSON objects and arrays from other text by their outer brackets, then by a full parse.
 */
#include "app/base/utils/JsonUtils.h"

#include "platform/core/Strings.h"

namespace brinehold::Utils {

bool IsValidJson(std::string_view stringValue) {
    const std::string text = Strings::Trim(stringValue);
    const bool isObject = text.starts_with('{') && text.ends_with('}');
    const bool isArray = text.starts_with('[') && text.ends_with(']');
    // A bare `12` is refused, though it parses as JSON.
    return (isObject || isArray) && JsonValue::TryParse(text).has_value();
}

}  // namespace brinehold::Utils
