/*
 * Parses JSON text into a JsonValue tree with the event interface of nlohmann/json. TreeBuilder
 * receives the events and puts each value into the innermost open container, while `open` tracks
 * the nesting. Parse and TryParse share Build and differ in what a failure gives: an exception
 * with the builder's message, or nothing.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json/JsonValue.h"

namespace brinehold {
namespace {

/// Builds a JsonValue from the parser's events. Of two members with one name, the later wins.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override { return Put(number); }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    // JSON text has no binary values; the library raises this event only for its binary formats.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        memberName = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& exception) override {
        std::string_view message = exception.what();
        // The library quotes the text at the fault, which may be a token, and errors end up in logs.
        message = message.substr(0, message.find("; last read:"));
        // Skips the library's bracketed prefix, such as "[json.exception.parse_error.101] ", and
        // caps the length.
        error = message.substr(message.find("] ") + 2, MaxErrorLength);
        return false;
    }

    JsonValue root;
    std::string error;

private:
    static constexpr std::size_t MaxErrorLength = 240;

    JsonValue& Place(JsonValue value) {
        if (open.empty()) {
            return root = std::move(value);
        }
        JsonValue& parent = *open.back();
        // Both calls return the stored value, whose address Open keeps. memberName is the right
        // name here because a key comes directly before its value.
        return parent.IsArray() ? parent.Add(std::move(value)) : parent.Set(memberName, std::move(value));
    }

    bool Put(JsonValue value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonValue container) {
        // Checked before the container is added, so up to MaxDepth containers can be open at once.
        // Returning false stops the parser without a parse_error event, so the message is set
        // here.
        if (open.size() >= JsonValue::MaxDepth) {
            error = fmt::format("nested deeper than {} levels", JsonValue::MaxDepth);
            return false;
        }
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    // The containers not yet closed, outermost first. The pointers stay valid because only the
    // innermost container grows, and its ancestors do not change until it is closed.
    std::vector<JsonValue*> open;
    std::string memberName;
};

bool Build(std::string_view text, TreeBuilder& builder) {
    constexpr bool RefuseTrailingText = true;
    constexpr bool AllowComments = true;
    // Both ends of the text are passed, so it needs no terminating zero.
    return nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder,
                                     nlohmann::json::input_format_t::json, RefuseTrailingText, AllowComments);
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, std::string_view sourceName) {
    TreeBuilder builder;
    if (!Build(text, builder)) {
        throw JsonError(fmt::format("{}: {}", sourceName.empty() ? "JSON" : sourceName, builder.error));
    }
    // root is a member of the local builder, so without std::move the whole tree would be copied.
    return std::move(builder.root);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    TreeBuilder builder;
    if (!Build(text, builder)) {
        return std::nullopt;
    }
    return std::move(builder.root);
}

}  // namespace brinehold
