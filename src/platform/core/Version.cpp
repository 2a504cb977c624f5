/*
 * Converts dotted version numbers to and from text. Parse() is TryParse() with the failure turned
 * into an exception.
 */
#include "platform/core/Version.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold {

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(text, '.')) {
        const std::optional<int> number = Numbers::TryParseInt(part);
        // A negative number is refused because -1 stands for a missing component.
        if (!number || *number < 0) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // The count is checked before the padding below, which always leaves four: "1.2" becomes 1, 2,
    // -1, -1.
    if (numbers.size() < 2 || numbers.size() > 4) {
        return std::nullopt;
    }
    numbers.resize(4, -1);
    return Version(numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3));
}

Version Version::Parse(std::string_view text) {
    const std::optional<Version> version = TryParse(text);
    if (!version) {
        throw FormatError(fmt::format("'{}' is not a version.", text));
    }
    return *version;
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", major, minor);
    for (const int component : {build, revision}) {
        // The first missing component ends the text, so a revision without a build is not written.
        if (component < 0) {
            break;
        }
        text += fmt::format(".{}", component);
    }
    return text;
}

}  // namespace brinehold
