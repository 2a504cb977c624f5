#pragma once

#ifdef BRINEHOLD_DEBUG_TOOLS

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"

namespace brinehold {

/// What a page of the debug console is. It has nothing to implement: a page lists what it offers in `Members`.
class IDebuggerOptions {
public:
    virtual ~IDebuggerOptions() = default;
};

/// One thing a console page offers: a button to press, a field to type into, or a value to read.
struct DebugMember {
    enum class Kind { Button, Field, Display };

    Kind kind = Kind::Button;
    std::string name;
    std::string category;
    /// Lower comes first within the category.
    int sort = 0;
    Action<> press;
    std::function<std::string()> read;
    /// Text that does not read as the field's type leaves it as it was.
    std::function<void(const std::string&)> write;

    static DebugMember Button(std::string name, std::string category, Action<> press, int sort = 0) {
        return {.kind = Kind::Button,
                .name = std::move(name),
                .category = std::move(category),
                .sort = sort,
                .press = std::move(press)};
    }

    static DebugMember Display(std::string name, std::string category, std::function<std::string()> read,
                               int sort = 0) {
        return {.kind = Kind::Display,
                .name = std::move(name),
                .category = std::move(category),
                .sort = sort,
                .read = std::move(read)};
    }

    /// A field over a value of the page, which lives as long as the page.
    template <class T>
    static DebugMember Field(std::string name, std::string category, T& value, int sort = 0) {
        return {.kind = Kind::Field,
                .name = std::move(name),
                .category = std::move(category),
                .sort = sort,
                .read = [&value] { return ToText(value); },
                .write = [&value](const std::string& text) { FromText(text, value); }};
    }

    /// A field whose value lives elsewhere, such as in the preferences.
    static DebugMember Field(std::string name, std::string category, std::function<std::string()> read,
                             std::function<void(const std::string&)> write, int sort = 0) {
        return {.kind = Kind::Field,
                .name = std::move(name),
                .category = std::move(category),
                .sort = sort,
                .read = std::move(read),
                .write = std::move(write)};
    }

    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(int value) { return std::to_string(value); }
    static std::string ToText(bool value) { return value ? "true" : "false"; }
    template <NamedEnum Enum>
    static std::string ToText(Enum value) {
        return EnumName(value);
    }

    static void FromText(const std::string& text, std::string& value) { value = text; }
    static void FromText(const std::string& text, int& value) { value = Numbers::TryParseInt(text).value_or(value); }
    static void FromText(const std::string& text, bool& value) {
        if (text == "true" || text == "1") {
            value = true;
        } else if (text == "false" || text == "0") {
            value = false;
        }
    }
    template <NamedEnum Enum>
    static void FromText(const std::string& text, Enum& value) {
        value = TryParseEnum<Enum>(text, true).value_or(value);
    }
};

using DebugMembers = std::vector<DebugMember>;

}  // namespace brinehold

#endif
