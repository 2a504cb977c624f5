#pragma once

#include "platform/core/ForEachMacro.h"

/// Lists the stored fields of a record, in the order in which they are written. It goes in a public section; fields
/// that it leaves out are neither read nor written. Reading and writing are in platform/json/Json.h.
///
///     JSON_RECORD(Order, id, amount,
///                 (ownerId, "owner_id"),                   // under another name
///                 (type, "type", JsonField::EnumAsName),   // with options
///                 (IsCompleted(), "IsCompleted"));         // computed: written, and ignored when read
#define JSON_RECORD(Type, ...) BRINEHOLD_JSON_RECORD(Type, , __VA_ARGS__)

/// JSON_RECORD for a record that extends another. Its own fields are written first, then those of the base.
#define JSON_DERIVED_RECORD(Type, Base, ...) \
    BRINEHOLD_JSON_RECORD(Type, Base::VisitJsonFields(jsonFields);, __VA_ARGS__)

// clang-format off
// A template, so that only the files that read or write the record compile its list.
#define BRINEHOLD_JSON_RECORD(Type, visitBase, ...)                                                                    \
    template <class JsonFields> void VisitJsonFields([[maybe_unused]] JsonFields& jsonFields) {                        \
        BRINEHOLD_FOR_EACH(BRINEHOLD_JSON_FIELD, __VA_ARGS__)                                                          \
        visitBase                                                                                                      \
    }                                                                                                                  \
    using JsonRecordType = Type
#define BRINEHOLD_JSON_FIELD_SINGLE(field) jsonFields.Add(field, #field);
#define BRINEHOLD_JSON_FIELD_GROUP(...) jsonFields.Add(__VA_ARGS__);
// clang-format on

namespace brinehold {

/// Options of one field; combine them with |.
enum class JsonField : unsigned {
    None = 0,
    /// Enumerations in the field are written by their wire names, not as numbers.
    EnumAsName = 1,
    OmitWhenNull = 2,
    OmitWhenDefault = 4,
    /// Reading fails when the member is missing or null.
    Required = 8,
    /// Written even where defaults are left out: a text that is empty rather than unset, say.
    KeepWhenDefault = 16,
};

constexpr JsonField operator|(JsonField left, JsonField right) {
    return static_cast<JsonField>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

}  // namespace brinehold
