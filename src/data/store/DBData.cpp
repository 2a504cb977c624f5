/*
 * Converts saved entries to and from JSON, leaving default values out when writing.
 */
#include "data/store/DBData.h"

#include <optional>

namespace brinehold {

JsonValue StoredValue::ToJson() const {
    return IsNull() ? JsonValue() : write(content);
}

// A string that holds JSON is unwrapped by one level, so "[1,2]" becomes an array; text that
// doesn't parse stays a string.
JsonValue StoredValue::ContainedJson() const {
    JsonValue json = ToJson();
    std::optional<JsonValue> contained = json.IsString() ? JsonValue::TryParse(json.AsString()) : std::nullopt;
    return contained ? std::move(*contained) : std::move(json);
}

Ref<DBData> DBData::Parse(std::string_view json, std::string_view key) {
    const std::string source = Format("Saved entry \"{0}\"", key);
    Ref<DBData> entry = FromJson<Ref<DBData>>(json, source);
    // A JSON null parses without an error, so it's rejected here and callers don't get an empty
    // entry.
    if (!entry) {
        throw JsonError(source + ": expected an object, found null");
    }
    return entry;
}

std::string DBData::ToJson() const {
    return brinehold::ToJson(*this, {.omitDefaults = true});
}

}  // namespace brinehold
