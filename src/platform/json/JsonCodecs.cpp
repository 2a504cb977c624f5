#include "platform/json/JsonCodecs.h"

#include <fmt/format.h>

#include "platform/core/Guid.h"
#include "platform/core/Numbers.h"
#include "platform/core/Variant.h"
#include "platform/core/Version.h"
#include "platform/device/Encoding.h"

namespace brinehold {
namespace {

template <class T, class... Others>
std::optional<JsonValue> WriteFirstMatch(const Variant& value, const JsonWriteOptions& options) {
    if (const T* content = value.TryGet<T>()) {
        return JsonCodec<T>::Write(*content, options);
    }
    if constexpr (sizeof...(Others) > 0) {
        return WriteFirstMatch<Others...>(value, options);
    } else {
        return std::nullopt;
    }
}

template <class T>
Variant ReadAs(const JsonValue& json, JsonReader& reader) {
    T content = T();
    JsonCodec<T>::Read(content, json, reader);
    return Variant(std::move(content));
}

Variant ReadVariant(const JsonValue& json, JsonReader& reader) {
    switch (json.Kind()) {
        case JsonKind::Bool:
            return json.AsBool();
        case JsonKind::Integer:
            return Numbers::TryParseInt64(json.Dump()) ? Variant(json.AsInt64()) : Variant(json.AsUInt64());
        case JsonKind::Real:
            return json.AsDouble();
        case JsonKind::String:
            return json.AsString();
        case JsonKind::Array:
            return ReadAs<VariantList>(json, reader);
        case JsonKind::Object:
            return ReadAs<VariantMap>(json, reader);
        case JsonKind::Null:
            break;
    }
    return {};
}

}  // namespace

int ReadJsonEnum(const EnumTable& table, const JsonValue& json, const JsonReader& reader) {
    const int number = json.IsString() ? table.Parse(json.AsString(), !reader.options.strict) : json.AsInt();
    if (reader.options.strict && !table.Find(number)) {
        throw JsonError(fmt::format("{} is not a member of {}", number, table.typeName));
    }
    return number;
}

JsonValue JsonCodec<std::string>::Write(const std::string& value, const JsonWriteOptions&) {
    return value;
}

void JsonCodec<std::string>::Read(std::string& value, const JsonValue& json, JsonReader& reader) {
    const bool isScalar = json.IsNumber() || json.IsBool();
    value = json.IsNull() || (isScalar && !reader.options.strict) ? json.ToString() : json.AsString();
}

JsonValue JsonCodec<std::vector<std::uint8_t>>::Write(const std::vector<std::uint8_t>& value, const JsonWriteOptions&) {
    return Encoding::ToBase64(std::string(value.begin(), value.end()));
}

void JsonCodec<std::vector<std::uint8_t>>::Read(std::vector<std::uint8_t>& value, const JsonValue& json, JsonReader&) {
    const std::string bytes = json.IsNull() ? std::string() : Encoding::FromBase64(json.AsString());
    value.assign(bytes.begin(), bytes.end());
}

JsonValue JsonCodec<DateTime>::Write(DateTime value, const JsonWriteOptions&) {
    return value.ToIsoString();
}

void JsonCodec<DateTime>::Read(DateTime& value, const JsonValue& json, JsonReader&) {
    value = DateTime::Parse(json.AsString());
}

JsonValue JsonCodec<TimeSpan>::Write(TimeSpan value, const JsonWriteOptions&) {
    return value.ToString();
}

void JsonCodec<TimeSpan>::Read(TimeSpan& value, const JsonValue& json, JsonReader&) {
    const std::optional<TimeSpan> span = TimeSpan::TryParse(json.AsString());
    if (!span) {
        throw JsonError(fmt::format("'{}' is not a length of time", json.AsString()));
    }
    value = *span;
}

JsonValue JsonCodec<Guid>::Write(const Guid& value, const JsonWriteOptions&) {
    return value.ToString();
}

void JsonCodec<Guid>::Read(Guid& value, const JsonValue& json, JsonReader&) {
    value = Guid::Parse(json.AsString());
}

bool JsonCodec<Guid>::IsDefault(const Guid& value) {
    return value == Guid();
}

JsonValue JsonCodec<Version>::Write(const Version& value, const JsonWriteOptions&) {
    return value.ToString();
}

void JsonCodec<Version>::Read(Version& value, const JsonValue& json, JsonReader&) {
    value = Version::Parse(json.AsString());
}

JsonValue JsonCodec<Variant>::Write(const Variant& value, const JsonWriteOptions& options) {
    if (value.IsNull()) {
        return {};
    }
    std::optional<JsonValue> json =
        WriteFirstMatch<std::string, bool, float, double, std::uint64_t, JsonValue, VariantList, VariantMap, DateTime,
                        TimeSpan, Guid, Version, std::vector<std::string>, std::vector<int>, std::vector<float>,
                        std::vector<VariantMap>, OrderedMap<std::string, std::string>, OrderedMap<std::string, int>>(
            value, options);
    if (json) {
        return std::move(*json);
    }
    if (value.IsNumber() || value.IsEnum()) {
        return value.ToInt64();
    }
    throw JsonError(fmt::format("A payload value has no JSON form: {}", value.ToString()));
}

void JsonCodec<Variant>::Read(Variant& value, const JsonValue& json, JsonReader& reader) {
    value = ReadVariant(json, reader);
}

}  // namespace brinehold
