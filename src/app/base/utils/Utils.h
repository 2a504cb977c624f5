#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Version.h"

namespace brinehold {

class DatabaseService;

/// The application's toolbox. Its JSON and asset halves are in JsonUtils.h and AssetUtils.h.
namespace Utils {

/// The next number for an entity or a crew member, from 0 on a fresh install. The counter is part of the save, and
/// reaches the disk with the store's next flush.
std::uint64_t GenerateUniqueId(DatabaseService& database);

/// The value of the greatest key that is at most `key`; among equal keys, the last in the list.
template <class T>
T FindValueInKeyRange(const std::vector<std::pair<int, T>>& keyValuePairs, int key, T defaultValue) {
    const std::pair<int, T>* best = nullptr;
    for (const std::pair<int, T>& pair : keyValuePairs) {
        if (pair.first <= key && (!best || pair.first >= best->first)) {
            best = &pair;
        }
    }
    return best ? best->second : defaultValue;
}

/// "1.2" is earlier than "1.2.0", and no version is earlier than a missing one.
bool IsEarlierVersion(const Version& version, const std::optional<Version>& compareTo);

/// Throws `ArgumentError`, naming the parameter, unless `isPresent`.
void ArgumentNotNull(bool isPresent, std::string_view parameterName);

/// `Format` for a text that may be missing, such as a translation.
std::string FormatWith(std::optional<std::string_view> format, const auto&... arguments) {
    ArgumentNotNull(format.has_value(), "format");
    return Format(*format, arguments...);
}

}  // namespace Utils
}  // namespace brinehold
