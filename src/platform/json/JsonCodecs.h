/*
 * Converts C++ values to and from JsonValue trees, with a JsonCodec specialisation for each kind
 * of type, chosen at compile time. Write returns a new tree, while Read changes an existing value
 * in place and throws when the JSON does not suit it. Codecs of containers, optionals and Refs
 * call the codecs of what they hold, and a record hands its fields to a JsonFieldList that calls
 * back into the codecs, so one call walks a whole object graph. The write options and the
 * JsonReader travel down that walk; lists and maps tell the reader where they are, which lets an
 * error name its place.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonContext.h"

namespace brinehold {

// The codecs take these three by reference, so forward declarations are enough for this header.
class Variant;
struct Guid;
struct Version;

template <class T>
concept JsonRecord = requires { typename T::JsonRecordType; };

template <class T>
concept JsonMap = !JsonRecord<T> && requires { typename T::mapped_type; };

// std::map would pass the insert test as well, so records and maps are ruled out first; otherwise
// two partial specialisations would match one type. std::string and std::vector<std::uint8_t> pass
// too, but their full specialisations take precedence.
template <class T>
concept JsonList = !JsonRecord<T> && !JsonMap<T> && requires(T list) { list.insert(list.end(), *list.begin()); };

/// A number, a member name or a wire name; strict reading also wants the number to be a member's.
int ReadJsonEnum(const EnumTable& table, const JsonValue& json, const JsonReader& reader);

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonCodec<T> {
    static JsonValue Write(T value, const JsonWriteOptions&) { return value; }
    static bool IsDefault(T value) { return value == T(); }
    static void Read(T& value, const JsonValue& json, JsonReader&) {
        // bool has to come first: it is arithmetic and unsigned too, and std::in_range does not
        // accept it.
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(json.AsDouble());
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(std::uint64_t)) {
            // Values above 2^63 - 1 do not fit the signed path below, so 64-bit unsigned types are
            // read on their own.
            value = json.AsUInt64();
        } else {
            const std::int64_t number = json.AsInt64();
            // Stops the cast from wrapping silently: 300 for a std::uint8_t or -1 for a
            // std::uint32_t throws instead of becoming 44 or 4294967295.
            if (!std::in_range<T>(number)) {
                throw JsonError(std::to_string(number) + " is out of range");
            }
            value = static_cast<T>(number);
        }
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    // The zero value counts as the default, whether or not the enumeration has a member for it.
    static bool IsDefault(T value) { return value == T(); }
    static JsonValue Write(T value, [[maybe_unused]] const JsonWriteOptions& options) {
        if constexpr (NamedEnum<T>) {
            // A value that no member defines goes out as its number even when names are asked for,
            // so reading has to accept both forms.
            if (options.enumsAsNames && IsDefinedEnum(value)) {
                return EnumWireName(value);
            }
        }
        return static_cast<int>(value);
    }
    static void Read(T& value, const JsonValue& json, [[maybe_unused]] JsonReader& reader) {
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(ReadJsonEnum(EnumTableOf(T()), json, reader));
        } else {
            // Without a name table the number is not checked against the members.
            value = static_cast<T>(json.AsInt());
        }
    }
};

/// The empty text stands for an unset one: null reads as it, and it is left out along with the other defaults.
template <>
struct JsonCodec<std::string> {
    static JsonValue Write(const std::string& value, const JsonWriteOptions&);
    static void Read(std::string& value, const JsonValue& json, JsonReader& reader);
    static bool IsDefault(const std::string& value) { return value.empty(); }
};

/// Bytes are Base64 text.
template <>
struct JsonCodec<std::vector<std::uint8_t>> {
    // There is no IsDefault here, so an empty byte list does not count as a default when fields
    // are left out.
    static JsonValue Write(const std::vector<std::uint8_t>& value, const JsonWriteOptions&);
    static void Read(std::vector<std::uint8_t>& value, const JsonValue& json, JsonReader&);
};

template <>
struct JsonCodec<DateTime> {
    static JsonValue Write(DateTime value, const JsonWriteOptions&);
    static void Read(DateTime& value, const JsonValue& json, JsonReader&);
    static bool IsDefault(DateTime value) { return value == DateTime(); }
};

template <>
struct JsonCodec<TimeSpan> {
    static JsonValue Write(TimeSpan value, const JsonWriteOptions&);
    static void Read(TimeSpan& value, const JsonValue& json, JsonReader&);
    static bool IsDefault(TimeSpan value) { return value == TimeSpan(); }
};

template <>
struct JsonCodec<Guid> {
    static JsonValue Write(const Guid& value, const JsonWriteOptions&);
    static void Read(Guid& value, const JsonValue& json, JsonReader&);
    static bool IsDefault(const Guid& value);
};

template <>
struct JsonCodec<Version> {
    static JsonValue Write(const Version& value, const JsonWriteOptions&);
    static void Read(Version& value, const JsonValue& json, JsonReader&);
};

template <>
struct JsonCodec<JsonValue> {
    // The tree is copied as it is: options such as omitNulls do not reach inside it.
    static JsonValue Write(const JsonValue& value, const JsonWriteOptions&) { return value; }
    static void Read(JsonValue& value, const JsonValue& json, JsonReader&) { value = json; }
};

/// Reads as null, bool, int64, double, string, VariantList or VariantMap. It writes those, the other numbers,
/// enumerations, dates, lists of texts or numbers, and JsonValue; put a record in as ToJsonValue(record).
template <>
struct JsonCodec<Variant> {
    static JsonValue Write(const Variant& value, const JsonWriteOptions& options);
    static void Read(Variant& value, const JsonValue& json, JsonReader& reader);
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static JsonValue Write(const std::optional<T>& value, const JsonWriteOptions& options) {
        // An empty optional becomes null and so falls under the omission rules for nulls. One that
        // holds 0 is still written under omitDefaults, because this codec has no IsDefault.
        return value ? JsonCodec<T>::Write(*value, options) : JsonValue();
    }
    static void Read(std::optional<T>& value, const JsonValue& json, JsonReader& reader) {
        if (json.IsNull()) {
            value.reset();
        } else {
            // Both branches are lvalues, so the codec reads straight into the optional's own
            // storage. A value already there is updated, not replaced, which lets a record keep
            // the members that the JSON lacks.
            JsonCodec<T>::Read(value ? *value : value.emplace(), json, reader);
        }
    }
};

template <class T>
struct JsonCodec<Ref<T>> {
    static JsonValue Write(const Ref<T>& value, const JsonWriteOptions& options) {
        // Codecs such as the one for std::string are specialised for the unqualified type, so a
        // Ref to a const object needs the const dropped.
        return value ? JsonCodec<std::remove_const_t<T>>::Write(*value, options) : JsonValue();
    }
    static void Read(Ref<T>& value, const JsonValue& json, JsonReader& reader) {
        if (json.IsNull()) {
            value = {};
            return;
        }
        // An object is made only when there is none; an existing one is read in place.
        if (!value) {
            value = MakeRef<T>();
        }
        JsonCodec<T>::Read(*value, json, reader);
    }
};

/// {"Key": k, "Value": v}, with both members always written.
template <class Key, class Value>
struct JsonCodec<std::pair<Key, Value>> {
    static JsonValue Write(const std::pair<Key, Value>& pair, const JsonWriteOptions& options) {
        JsonValue object;
        object.Set("Key", JsonCodec<Key>::Write(pair.first, options));
        object.Set("Value", JsonCodec<Value>::Write(pair.second, options));
        return object;
    }
    static void Read(std::pair<Key, Value>& pair, const JsonValue& json, JsonReader& reader) {
        // The list holds the addresses of the pair's two halves and lives only for this call.
        // Through it the names follow the reader's strictness, and a missing member leaves its
        // half as it was.
        JsonFieldList fields;
        fields.Add(pair.first, "Key");
        fields.Add(pair.second, "Value");
        fields.Read(json, reader);
    }
};

/// Lists and sets. Reading replaces what the container held, and null reads as empty.
template <JsonList T>
struct JsonCodec<T> {
    using Item = typename T::value_type;

    static JsonValue Write(const T& list, const JsonWriteOptions& options) {
        // Starting from an array makes an empty list come out as [] and not as null. Null and
        // default elements are written too, since leaving them out would shift the positions of
        // the rest.
        JsonValue array = JsonValue::Array();
        for (const Item& item : list) {
            array.Add(JsonCodec<Item>::Write(item, options));
        }
        return array;
    }
    static void Read(T& list, const JsonValue& json, JsonReader& reader) {
        list.clear();
        if (json.IsNull()) {
            return;
        }
        std::size_t index = 0;
        for (const JsonValue& itemJson : json.Items()) {
            reader.Enter(index++);
            // Each element is read into a local first, since the elements of a set cannot be
            // changed in place. Inserting at end() appends to a vector but is only a hint to a
            // set: [3, 1, 3] gives a vector of three elements and a std::set of {1, 3}.
            Item item = Item();
            JsonCodec<Item>::Read(item, itemJson, reader);
            list.insert(list.end(), std::move(item));
            reader.Leave();
        }
    }
};

/// Maps are objects whose member names are the keys as text, enumerations by member name.
template <JsonMap T>
struct JsonCodec<T> {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;

    static JsonValue Write(const T& map, const JsonWriteOptions& options) {
        JsonValue object = JsonValue::Object();
        for (const auto& [key, value] : map) {
            object.Members().push_back({ToText(key), JsonCodec<Value>::Write(value, options)});
        }
        return object;
    }
    static void Read(T& map, const JsonValue& json, JsonReader& reader) {
        map.clear();
        if (json.IsNull()) {
            return;
        }
        for (const JsonMember& member : json.Members()) {
            reader.Enter(member.name);
            Key key = Key();
            // The key's codec gets the member name as a JSON text, so it has to accept that form.
            // It runs after Enter, so that an error about the key has the name in its path.
            JsonCodec<Key>::Read(key, member.name, reader);
            // map[key] creates the entry before its value is read. If two names give the same key,
            // the second value is read onto the entry of the first.
            JsonCodec<Value>::Read(map[key], member.value, reader);
            reader.Leave();
        }
    }
};

/// Members that the JSON lacks keep their values, and so does the whole record for null.
template <JsonRecord T>
struct JsonCodec<T> {
    static JsonValue Write(const T& record, const JsonWriteOptions& options) {
        // One list serves both directions; writing changes nothing through it.
        return FieldsOf(const_cast<T&>(record)).Write(options);
    }
    static void Read(T& record, const JsonValue& json, JsonReader& reader) {
        if (!json.IsNull()) {
            FieldsOf(record).Read(json, reader);
        }
    }

private:
    // The list keeps raw addresses into the record and must not outlive it. Computed fields are
    // copied while VisitJsonFields runs, so a list kept from earlier would write stale values.
    static JsonFieldList FieldsOf(T& record) {
        JsonFieldList fields;
        record.VisitJsonFields(fields);
        return fields;
    }
};

}  // namespace brinehold
