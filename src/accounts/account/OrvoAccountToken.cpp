/*
 * Gets the account id out of a token by decoding its middle part as JSON.
 */
#include "accounts/account/OrvoAccountToken.h"

#include <vector>

#include "platform/core/Strings.h"
#include "platform/device/Encoding.h"
#include "platform/json/Json.h"

namespace brinehold {

std::string OrvoAccountToken::GetGameAccountId(std::string_view token) {
    const std::vector<std::string> parts = Strings::Split(token, '.');
    // A token is header, claims and signature: "a.b" has two parts and gives an empty id.
    if (parts.size() != 3) {
        return {};
    }
    try {
        return FromJson<Claims>(Encoding::FromBase64Url(Strings::TrimEnd(parts.at(1), "="))).Subject;
    } catch (const FormatError&) {
        return {};
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace brinehold
