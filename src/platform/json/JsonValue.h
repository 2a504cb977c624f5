#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Errors.h"

namespace brinehold {

/// Text that is not JSON, or JSON of the wrong shape.
class JsonError : public Error {
public:
    using Error::Error;
};

enum class JsonKind { Null, Bool, Integer, Real, String, Array, Object };

struct JsonMember;

/// A JSON tree, copied by value. Objects keep their members in order. Asking for the wrong kind throws JsonError.
///
///     JsonValue body = JsonValue::Object({{"id", id}, {"count", 3}});
///     const int count = JsonValue::Parse(text).At("count").AsInt();
class JsonValue {
public:
    /// Deeper text is refused, so that hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 128;

    JsonValue();
    JsonValue(std::nullptr_t);
    template <std::same_as<bool> Bool>
    JsonValue(Bool flag) : JsonValue(JsonKind::Bool, flag, false) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    JsonValue(Integer number) : JsonValue(JsonKind::Integer, static_cast<std::uint64_t>(number), number < 0) {}
    /// Keeps the float's shortest text: 0.1f is written as 0.1.
    JsonValue(float number);
    JsonValue(double number);
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    static JsonValue Array();
    static JsonValue Array(std::vector<JsonValue> items);
    static JsonValue Object();
    static JsonValue Object(std::initializer_list<JsonMember> members);

    /// Errors name `sourceName`, the line and the column.
    static JsonValue Parse(std::string_view text, std::string_view sourceName = {});
    static std::optional<JsonValue> TryParse(std::string_view text);

    JsonKind Kind() const { return kind; }
    bool IsNull() const { return kind == JsonKind::Null; }
    bool IsBool() const { return kind == JsonKind::Bool; }
    bool IsInteger() const { return kind == JsonKind::Integer; }
    bool IsReal() const { return kind == JsonKind::Real; }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return kind == JsonKind::String; }
    bool IsArray() const { return kind == JsonKind::Array; }
    bool IsObject() const { return kind == JsonKind::Object; }

    /// Flags and numbers may also be given as text, as some servers send them. An integer must be whole and fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;

    const std::vector<JsonValue>& Items() const;
    std::vector<JsonValue>& Items();
    /// Appends to an array; null becomes one.
    JsonValue& Add(JsonValue item);

    const std::vector<JsonMember>& Members() const;
    std::vector<JsonMember>& Members();
    /// Null when there is no such member or this is not an object.
    const JsonValue* Find(std::string_view name) const;
    JsonValue* Find(std::string_view name);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    const JsonValue& At(std::string_view name) const;
    /// The member, or a null value where Find finds nothing.
    const JsonValue& Get(std::string_view name) const;
    /// Adds or replaces a member; null becomes an object.
    JsonValue& Set(std::string_view name, JsonValue value);
    /// The member, added as null when it is missing. On a const value it is Get.
    JsonValue& operator[](std::string_view name);
    const JsonValue& operator[](std::string_view name) const { return Get(name); }
    bool Remove(std::string_view name);

    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;

    /// JSON text, compact or indented by two spaces. Whole reals keep their ".0".
    std::string Dump(bool indented = false) const;
    /// A string's own text, nothing for null, and the JSON of anything else.
    std::string ToString() const;

    /// The order of members does not matter, and 1 equals 1.0.
    bool operator==(const JsonValue& other) const;

private:
    JsonValue(JsonKind kind, std::uint64_t bits, bool negative);

    JsonValue AsInteger() const;
    void Require(JsonKind wanted, std::string_view description) const;
    [[noreturn]] void ThrowExpected(std::string_view description) const;
    void DumpTo(std::string& out, bool indented, int depth) const;

    JsonKind kind = JsonKind::Null;
    bool negative = false;
    std::uint64_t bits = 0;
    double real = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

}  // namespace brinehold
