#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/core/Strings.h"

namespace brinehold {

using QueryParameters = OrderedMap<std::string, std::string>;

namespace NetExtensions {

/// Nothing is escaped: the caller gives names and values as they are to travel.
inline std::string AppendQueryParams(const std::string& url, const QueryParameters& parameters) {
    if (parameters.empty()) {
        return url;
    }
    std::string text = url + "?";
    for (const auto& [name, value] : parameters) {
        text += name + "=" + value + "&";
    }
    return Strings::TrimEnd(text, "&");
}

}  // namespace NetExtensions
}  // namespace brinehold
