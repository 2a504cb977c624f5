/*
 * Translates between enumeration numbers and names, using the table that NAMED_ENUM builds. NameOf
 * and WireNameOf write a number without a member as digits, and TryParse reads an integer whether
 * or not a member has it. Parse differs from TryParse in throwing.
 */
#include "platform/core/EnumNames.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold {

std::string_view EnumEntry::Name() const {
    const std::string_view text = declaration;
    // An entry keeps its initialiser, so "Soft = 1" is cut at the space to "Soft"; without one the
    // whole text stays.
    return text.substr(0, text.find_first_of(" ="));
}

std::string_view EnumEntry::WireName() const {
    return wireName ? wireName : Name();
}

const EnumEntry* EnumTable::Find(int number) const {
    for (const EnumEntry& entry : entries) {
        // Where members share a number, the one declared first gives the name.
        if (entry.value.number == number) {
            return &entry;
        }
    }
    return nullptr;
}

std::string EnumTable::NameOf(int number) const {
    const EnumEntry* entry = Find(number);
    return entry ? std::string(entry->Name()) : std::to_string(number);
}

std::string EnumTable::WireNameOf(int number) const {
    const EnumEntry* entry = Find(number);
    return entry ? std::string(entry->WireName()) : std::to_string(number);
}

std::optional<int> EnumTable::TryParse(std::string_view text, bool ignoreCase) const {
    for (const EnumEntry& entry : entries) {
        if (entry.Name() == text || entry.WireName() == text) {
            return entry.value.number;
        }
    }
    // Follows a full exact pass, so an exact match beats an earlier member that differs in case.
    if (ignoreCase) {
        for (const EnumEntry& entry : entries) {
            if (Strings::EqualsIgnoreCase(entry.Name(), text) || Strings::EqualsIgnoreCase(entry.WireName(), text)) {
                return entry.value.number;
            }
        }
    }
    return Numbers::TryParseInt(text);
}

int EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    const std::optional<int> number = TryParse(text, ignoreCase);
    if (!number) {
        throw ArgumentError(fmt::format("'{}' is not a member of {}.", text, typeName));
    }
    return *number;
}

}  // namespace brinehold
