#include "platform/json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

constexpr int QuotedLengthInErrors = 60;

void AppendEscape(std::string& out, char character) {
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr const char* Escapes[] = {"\\\"", "\\\\", "\\b", "\\f", "\\n", "\\r", "\\t"};
    if (const std::size_t index = Special.find(character); index != std::string_view::npos) {
        out.append(Escapes[index], 2);
    } else {
        out += fmt::format("\\u{:04x}", static_cast<int>(character));
    }
}

// Every flush of the save writes the text of every table, so plain characters are copied in runs.
void AppendEscaped(std::string& out, std::string_view text) {
    const char* run = text.data();
    for (const char& character : text) {
        if (static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\') {
            out.append(run, static_cast<std::size_t>(&character - run));
            AppendEscape(out, character);
            run = &character + 1;
        }
    }
    out.append(run, static_cast<std::size_t>(text.data() + text.size() - run));
}

bool IsAscii(std::string_view text) {
    unsigned char bits = 0;
    for (const unsigned char byte : text) {
        bits |= byte;
    }
    return bits < 0x80;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // One malformed byte would make the whole document unreadable.
    AppendEscaped(out, IsAscii(text) ? text : std::string_view(Strings::ToValidUtf8(text)));
    out += '"';
}

void AppendReal(std::string& out, double number) {
    const std::string digits = ToText(number);
    if (!std::isfinite(number)) {
        AppendQuoted(out, digits);
        return;
    }
    out += digits;
    if (digits.find_first_of(".E") == std::string::npos) {
        out += ".0";
    }
}

void AppendLineBreak(std::string& out, bool indented, int depth) {
    if (indented) {
        out += '\n';
        out.append(2 * depth, ' ');
    }
}

}  // namespace

JsonValue::JsonValue() = default;

JsonValue::JsonValue(std::nullptr_t) {}

JsonValue::JsonValue(JsonKind kind, std::uint64_t bits, bool negative) : kind(kind), negative(negative), bits(bits) {}

JsonValue::JsonValue(float number) : JsonValue(Numbers::ParseDouble(fmt::format("{}", number))) {}

JsonValue::JsonValue(double number) : kind(JsonKind::Real), real(number) {}

JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}

JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}

JsonValue::JsonValue(std::string text) : kind(JsonKind::String), text(std::move(text)) {}

JsonValue::JsonValue(const JsonValue&) = default;

JsonValue::JsonValue(JsonValue&&) noexcept = default;

// Taking a copy first makes it safe to assign a value one of its own descendants.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    kind = other.kind;
    negative = other.negative;
    bits = other.bits;
    real = other.real;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

JsonValue::~JsonValue() = default;

JsonValue JsonValue::Array() {
    return {JsonKind::Array, 0, false};
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue array = Array();
    array.items = std::move(items);
    return array;
}

JsonValue JsonValue::Object() {
    return {JsonKind::Object, 0, false};
}

JsonValue JsonValue::Object(std::initializer_list<JsonMember> members) {
    JsonValue object = Object();
    for (const JsonMember& member : members) {
        object.Set(member.name, member.value);
    }
    return object;
}

bool JsonValue::AsBool() const {
    if (IsBool() || IsInteger()) {
        return bits != 0;
    }
    const std::optional<bool> flag = Numbers::TryParseBool(text);
    if (!flag) {
        ThrowExpected("true or false");
    }
    return *flag;
}

int JsonValue::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        ThrowExpected("a 32-bit integer");
    }
    return static_cast<int>(number);
}

std::int64_t JsonValue::AsInt64() const {
    const JsonValue integer = AsInteger();
    if (!integer.negative && !std::in_range<std::int64_t>(integer.bits)) {
        ThrowExpected("a signed integer");
    }
    return static_cast<std::int64_t>(integer.bits);
}

std::uint64_t JsonValue::AsUInt64() const {
    const JsonValue integer = AsInteger();
    if (integer.negative) {
        ThrowExpected("an unsigned integer");
    }
    return integer.bits;
}

double JsonValue::AsDouble() const {
    if (IsReal()) {
        return real;
    }
    if (IsInteger()) {
        return negative ? static_cast<double>(static_cast<std::int64_t>(bits)) : static_cast<double>(bits);
    }
    const std::optional<double> number = Numbers::TryParseDouble(text);
    if (!number) {
        ThrowExpected("a number");
    }
    return *number;
}

const std::string& JsonValue::AsString() const {
    Require(JsonKind::String, "a text");
    return text;
}

const std::vector<JsonValue>& JsonValue::Items() const {
    Require(JsonKind::Array, "an array");
    return items;
}

std::vector<JsonValue>& JsonValue::Items() {
    Require(JsonKind::Array, "an array");
    return items;
}

JsonValue& JsonValue::Add(JsonValue item) {
    if (IsNull()) {
        kind = JsonKind::Array;
    }
    return Items().emplace_back(std::move(item));
}

const std::vector<JsonMember>& JsonValue::Members() const {
    Require(JsonKind::Object, "an object");
    return members;
}

std::vector<JsonMember>& JsonValue::Members() {
    Require(JsonKind::Object, "an object");
    return members;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const JsonMember& member : members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view name) {
    return const_cast<JsonValue*>(std::as_const(*this).Find(name));
}

const JsonValue& JsonValue::At(std::string_view name) const {
    const JsonValue* value = Find(name);
    if (!value) {
        ThrowExpected(fmt::format("an object with the member '{}'", name));
    }
    return *value;
}

const JsonValue& JsonValue::Get(std::string_view name) const {
    static const JsonValue Missing;
    const JsonValue* value = Find(name);
    return value ? *value : Missing;
}

JsonValue& JsonValue::Set(std::string_view name, JsonValue value) {
    return (*this)[name] = std::move(value);
}

JsonValue& JsonValue::operator[](std::string_view name) {
    if (IsNull()) {
        kind = JsonKind::Object;
    }
    if (JsonValue* value = Find(name)) {
        return *value;
    }
    Members().push_back({std::string(name), {}});
    return members.back().value;
}

bool JsonValue::Remove(std::string_view name) {
    const auto found = std::ranges::find(members, name, &JsonMember::name);
    if (found == members.end()) {
        return false;
    }
    members.erase(found);
    return true;
}

std::size_t JsonValue::Size() const {
    return items.size() + members.size();
}

std::string JsonValue::Dump(bool indented) const {
    std::string out;
    DumpTo(out, indented, 0);
    return out;
}

std::string JsonValue::ToString() const {
    return IsString() || IsNull() ? text : Dump();
}

bool JsonValue::operator==(const JsonValue& other) const {
    if (kind != other.kind) {
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    const auto isInOther = [&](const JsonMember& member) {
        const JsonValue* value = other.Find(member.name);
        return value && *value == member.value;
    };
    return negative == other.negative && bits == other.bits && real == other.real && text == other.text &&
           items == other.items && Size() == other.Size() && std::ranges::all_of(members, isInOther);
}

JsonValue JsonValue::AsInteger() const {
    if (IsInteger()) {
        return *this;
    }
    if (IsReal() && real == std::trunc(real) && std::abs(real) < 0x1p63) {
        return static_cast<std::int64_t>(real);
    }
    if (const std::optional<std::int64_t> number = Numbers::TryParseInt64(text)) {
        return *number;
    }
    if (const std::optional<std::uint64_t> number = Numbers::TryParseUInt64(text)) {
        return *number;
    }
    ThrowExpected("an integer");
}

void JsonValue::Require(JsonKind wanted, std::string_view description) const {
    if (kind != wanted) {
        ThrowExpected(description);
    }
}

void JsonValue::ThrowExpected(std::string_view description) const {
    // Containers may hold tokens or personal data, and errors end up in logs.
    const std::string found = IsObject()  ? "an object"
                              : IsArray() ? "an array"
                                          : Strings::Utf16Substring(Dump(), 0, QuotedLengthInErrors);
    throw JsonError(fmt::format("expected {}, found {}", description, found));
}

void JsonValue::DumpTo(std::string& out, bool indented, int depth) const {
    switch (kind) {
        case JsonKind::Null:
            out += "null";
            return;
        case JsonKind::Bool:
            out += bits ? "true" : "false";
            return;
        case JsonKind::Integer:
            out += negative ? std::to_string(static_cast<std::int64_t>(bits)) : std::to_string(bits);
            return;
        case JsonKind::Real:
            AppendReal(out, real);
            return;
        case JsonKind::String:
            AppendQuoted(out, text);
            return;
        case JsonKind::Array:
        case JsonKind::Object:
            break;
    }
    out += IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < Size(); ++i) {
        out += i == 0 ? "" : ",";
        AppendLineBreak(out, indented, depth + 1);
        if (IsObject()) {
            AppendQuoted(out, members.at(i).name);
            out += indented ? ": " : ":";
        }
        (IsArray() ? items.at(i) : members.at(i).value).DumpTo(out, indented, depth + 1);
    }
    AppendLineBreak(out, indented && Size() > 0, depth);
    out += IsArray() ? ']' : '}';
}

}  // namespace brinehold
