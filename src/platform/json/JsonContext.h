#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

struct JsonWriteOptions {
    /// Leaves out fields that are null, 0, false, "" or the zero date, whatever the record's own initial value is.
    bool omitDefaults = false;
    bool omitNulls = false;
    bool enumsAsNames = false;
    bool indented = false;
};

struct JsonReadOptions {
    /// Refuses members that the record does not have or that differ in letter case, and numbers given for texts.
    bool strict = false;
};

/// One run of reading. It knows where in the document it is, so that an error can say so.
class JsonReader {
public:
    explicit JsonReader(JsonReadOptions options) : options(options) {}

    /// Runs `read`, and puts the source and the member path in front of any error.
    void Run(std::string_view sourceName, const std::function<void()>& read);

    /// A failed read leaves its steps in place: they are the path to the error.
    void Enter(std::string_view member) { path.push_back({member, 0}); }
    void Enter(std::size_t index) { path.push_back({{}, index}); }
    void Leave() { path.pop_back(); }

    const JsonReadOptions options;

private:
    struct Step {
        std::string_view member;
        std::size_t index;
    };

    std::string PathText() const;

    std::vector<Step> path;
};

/// How a type is read and written. Specialise it to give a type a JSON form of its own:
///
///     static JsonValue Write(const T& value, const JsonWriteOptions& options);
///     static void Read(T& value, const JsonValue& json, JsonReader& reader);
///     static bool IsDefault(const T& value);   // optional; without it only null is a default
template <class T>
struct JsonCodec;

/// The fields of one record object, as its JSON_RECORD lists them.
class JsonFieldList {
public:
    template <class T>
    void Add(T& field, std::string_view name, JsonField options = JsonField::None) {
        Append({name, options, &field, &WriteAs<T>, &ReadAs<T>, &IsDefaultAs<T>});
    }

    /// A computed field.
    template <class T>
    void Add(const T& value, std::string_view name, JsonField options = JsonField::None) {
        const std::shared_ptr<T> copy = std::make_shared<T>(value);
        computed.push_back(copy);
        Append({name, options, copy.get(), &WriteAs<T>, nullptr, &IsDefaultAs<T>});
    }

    JsonValue Write(const JsonWriteOptions& options) const;
    void Read(const JsonValue& json, JsonReader& reader) const;

private:
    struct Field {
        bool Has(JsonField option) const;

        std::string_view name;
        JsonField options;
        void* address;
        JsonValue (*write)(const void*, const JsonWriteOptions&);
        void (*read)(void*, const JsonValue&, JsonReader&);
        bool (*isDefault)(const void*);
    };

    template <class T>
    static JsonValue WriteAs(const void* field, const JsonWriteOptions& options) {
        return JsonCodec<T>::Write(*static_cast<const T*>(field), options);
    }

    template <class T>
    static void ReadAs(void* field, const JsonValue& json, JsonReader& reader) {
        JsonCodec<T>::Read(*static_cast<T*>(field), json, reader);
    }

    template <class T>
    static bool IsDefaultAs([[maybe_unused]] const void* field) {
        if constexpr (requires(const T& value) { JsonCodec<T>::IsDefault(value); }) {
            return JsonCodec<T>::IsDefault(*static_cast<const T*>(field));
        } else {
            return false;
        }
    }

    void Append(const Field& field);
    const Field* Find(std::string_view name, bool exactOnly) const;
    void CheckRequired(const JsonValue& json) const;

    std::vector<Field> fields;
    std::vector<std::shared_ptr<void>> computed;
};

}  // namespace brinehold
