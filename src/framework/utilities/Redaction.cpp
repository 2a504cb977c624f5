/*
 * Swaps the value of whatever has "token" in its name for a fixed text, for one named value or
 * throughout a JSON body.
 */
#include "framework/utilities/Redaction.h"

#include <optional>
#include <utility>

#include "platform/core/Strings.h"
#include "platform/json/JsonValue.h"

namespace brinehold::Redaction {
namespace {

constexpr char StandIn[] = "(hidden)";

bool MentionsToken(std::string_view text) {
    return Strings::ContainsIgnoreCase(text, "token");
}

void HideTokens(JsonValue& json) {
    if (json.IsArray()) {
        for (JsonValue& item : json.Items()) {
            HideTokens(item);
        }
    } else if (json.IsObject()) {
        for (auto& [name, value] : json.Members()) {
            // The match is a substring in any case, so "accessToken" and "TOKEN_ID" both count,
            // and an object or array under such a name is replaced whole.
            if (MentionsToken(name)) {
                value = StandIn;
            } else {
                HideTokens(value);
            }
        }
    }
}

}  // namespace

std::string OfValue(std::string_view name, std::string value) {
    return MentionsToken(name) ? StandIn : std::move(value);
}

std::string OfBody(std::string_view body) {
    if (!MentionsToken(body)) {
        return std::string(body);
    }
    std::optional<JsonValue> json = JsonValue::TryParse(body);
    // Text that mentions a token but does not parse cannot be searched by name, so all of it is
    // withheld.
    if (!json) {
        return StandIn;
    }
    HideTokens(*json);
    return json->Dump();
}

}  // namespace brinehold::Redaction
