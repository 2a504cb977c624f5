#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/json/Json.h"

namespace brinehold {

/// What the store holds under a key: nothing, or anything that has a JSON form. A value that came from the disk or the
/// cloud is a `JsonValue` until somebody asks for it by type.
class StoredValue {
public:
    StoredValue() = default;
    StoredValue(const char* text) : StoredValue(std::string(text)) {}

    template <class T>
        requires(!std::same_as<T, StoredValue>)
    StoredValue(T value) {
        static_assert(!JsonRecord<T>, "Records are shared and changed in place: store and get them as Ref<T>.");
        if (!IsAbsent(value)) {
            content = std::move(value);
            write = &WriteAs<T>;
        }
    }

    bool IsNull() const { return !content.has_value(); }

    /// Null unless the value already is a T.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&content);
    }

    /// The value itself when it is a T, or else a new T read from it. A text is read as the JSON that it holds.
    template <class T>
    T As(std::string_view sourceName) const {
        if (const T* typed = TryGet<T>()) {
            return *typed;
        }
        if constexpr (std::same_as<T, std::string>) {
            return ToJson().ToString();
        } else {
            return FromJsonValue<T>(ContainedJson(), sourceName);
        }
    }

    /// In the form of the save, which leaves out fields that hold their type's default.
    JsonValue ToJson() const;

private:
    template <class T>
    static bool IsAbsent(const T&) {
        return false;
    }

    template <class T>
    static bool IsAbsent(const Ref<T>& record) {
        return !record;
    }

    static bool IsAbsent(const JsonValue& json) { return json.IsNull(); }

    template <class T>
    static JsonValue WriteAs(const std::any& content) {
        return ToJsonValue(std::any_cast<const T&>(content), {.omitDefaults = true});
    }

    JsonValue ContainedJson() const;

    std::any content;
    JsonValue (*write)(const std::any&) = nullptr;
};

template <>
struct JsonCodec<StoredValue> {
    static JsonValue Write(const StoredValue& value, const JsonWriteOptions&) { return value.ToJson(); }
    static void Read(StoredValue& value, const JsonValue& json, JsonReader&) { value = json; }
};

/// One entry of the store. Its JSON is what a row of the save and a key of the cloud save hold.
struct DBData {
    /// Throws `JsonError`, naming the key, for a text that is not an entry.
    static Ref<DBData> Parse(std::string_view json, std::string_view key);
    std::string ToJson() const;

    StoredValue value;
    /// The entry belongs on disk.
    bool persist = false;
    /// Every full flush writes the entry, also after a restart.
    bool runtime = false;

    JSON_RECORD(DBData, value, persist, runtime);
};

}  // namespace brinehold
