#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonCodecs.h"

// Reading and writing of records, and of anything that can be a field of one. Every reading function throws
// JsonError, naming `sourceName` and the path of the member at fault.

namespace brinehold {

template <class T>
JsonValue ToJsonValue(const T& value, const JsonWriteOptions& options = {}) {
    return JsonCodec<T>::Write(value, options);
}

template <class T>
std::string ToJson(const T& value, const JsonWriteOptions& options = {}) {
    return ToJsonValue(value, options).Dump(options.indented);
}

/// Reads over an existing value: members that the JSON lacks stay as they are.
template <class T>
void PopulateFromJson(T& value, const JsonValue& json, std::string_view sourceName = {}, JsonReadOptions options = {}) {
    JsonReader reader(options);
    reader.Run(sourceName, [&] { JsonCodec<T>::Read(value, json, reader); });
}

template <class T>
T FromJsonValue(const JsonValue& json, std::string_view sourceName = {}, JsonReadOptions options = {}) {
    T value = T();
    PopulateFromJson(value, json, sourceName, options);
    return value;
}

template <class T>
T FromJson(std::string_view text, std::string_view sourceName = {}, JsonReadOptions options = {}) {
    return FromJsonValue<T>(JsonValue::Parse(text, sourceName), sourceName, options);
}

/// A deep copy of the stored fields, which shares no Ref with its source.
template <class T>
T CloneThroughJson(const T& value) {
    return FromJsonValue<T>(ToJsonValue(value));
}

}  // namespace brinehold
