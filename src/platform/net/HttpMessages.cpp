#include "platform/net/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace brinehold {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [candidate, value] : headers) {
        if (std::ranges::equal(candidate, name, sameLetter)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace brinehold
