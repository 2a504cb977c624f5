#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ForEachMacro.h"

/// Declares an enum class together with the names of its members. A member in parentheses also has a wire name.
///
///     NAMED_ENUM(CurrencyType, None = 0, (Soft = 1, "SOFT_CURR"), Hard);
#define NAMED_ENUM(Name, ...) BRINEHOLD_NAMED_ENUM(inline, Name, __VA_ARGS__)

/// NAMED_ENUM for use inside a class.
#define NESTED_NAMED_ENUM(Name, ...) BRINEHOLD_NAMED_ENUM(friend, Name, __VA_ARGS__)

// clang-format off
#define BRINEHOLD_NAMED_ENUM(specifier, Name, ...)                                                                     \
    enum class Name { BRINEHOLD_FOR_EACH(BRINEHOLD_ENUMERATOR, __VA_ARGS__) };                                         \
    [[maybe_unused]] specifier ::brinehold::EnumTable EnumTableOf(Name) {                                              \
        using enum Name;                                                                                               \
        static constexpr ::brinehold::EnumEntry Entries[] = {BRINEHOLD_FOR_EACH(BRINEHOLD_ENUM_ENTRY, __VA_ARGS__)};   \
        return {#Name, Entries};                                                                                       \
    }                                                                                                                  \
    static_assert(true)
#define BRINEHOLD_ENUMERATOR_SINGLE(member) member,
#define BRINEHOLD_ENUMERATOR_GROUP(member, wireName) member,
#define BRINEHOLD_ENUM_ENTRY_SINGLE(member) {(::brinehold::EnumEntry::Value)member, #member, nullptr},
#define BRINEHOLD_ENUM_ENTRY_GROUP(member, wireName) {(::brinehold::EnumEntry::Value)member, #member, wireName},
// clang-format on

namespace brinehold {

/// One member of a named enumeration.
struct EnumEntry {
    /// Takes the number from the declaration "Member = 3", swallowing the initialiser.
    struct Value {
        template <class Enum>
        constexpr explicit Value(Enum member) : number(static_cast<int>(member)) {}
        template <class Initialiser>
        constexpr const Value& operator=(Initialiser) const {
            return *this;
        }

        int number;
    };

    std::string_view Name() const;
    std::string_view WireName() const;

    Value value;
    const char* declaration;
    const char* wireName;
};

/// The members of one named enumeration. A number that no member has is named by its digits.
struct EnumTable {
    const EnumEntry* Find(int number) const;
    std::string NameOf(int number) const;
    std::string WireNameOf(int number) const;
    /// Accepts a member's name, its wire name or an integer.
    std::optional<int> TryParse(std::string_view text, bool ignoreCase) const;
    int Parse(std::string_view text, bool ignoreCase) const;

    const char* typeName;
    std::span<const EnumEntry> entries;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T member) { EnumTableOf(member); };

template <NamedEnum Enum>
std::string EnumName(Enum member) {
    return EnumTableOf(member).NameOf(static_cast<int>(member));
}

/// The wire name, or the plain name of a member that has none.
template <NamedEnum Enum>
std::string EnumWireName(Enum member) {
    return EnumTableOf(member).WireNameOf(static_cast<int>(member));
}

template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> number = EnumTableOf(Enum{}).TryParse(text, ignoreCase);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

/// Throws ArgumentError for a text that names no member.
template <NamedEnum Enum>
Enum ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<Enum>(EnumTableOf(Enum{}).Parse(text, ignoreCase));
}

template <NamedEnum Enum>
bool IsDefinedEnum(Enum member) {
    return EnumTableOf(member).Find(static_cast<int>(member)) != nullptr;
}

/// Every member, in the order of declaration.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> members;
    for (const EnumEntry& entry : EnumTableOf(Enum{}).entries) {
        members.push_back(static_cast<Enum>(entry.value.number));
    }
    return members;
}

}  // namespace brinehold
