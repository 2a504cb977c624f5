#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/core/Variant.h"

namespace brinehold {

NAMED_ENUM(SqliteFieldType, Undefined = 0, Int = 1, Float = 2, String = 3);

/// "INTEGER", "REAL" or "TEXT". Both directions log an error for anything else.
std::string ToSqliteNativeType(SqliteFieldType type);
SqliteFieldType FromSqliteNativeType(std::string_view nativeType);

/// A column of a table, or one value of a row.
struct SqliteField {
    struct Hash {
        std::size_t operator()(const SqliteField& field) const;
    };

    SqliteField(std::string name, SqliteFieldType type, Variant value = {});
    SqliteField(std::string name, std::string_view nativeType, Variant value = {});

    std::string GetStringValue() const { return value.ToString(); }
    int GetIntValue() const { return value.As<int>(); }
    float GetFloatValue() const { return value.As<float>(); }
    std::string sqliteNativeType() const { return ToSqliteNativeType(type); }

    bool operator==(const SqliteField&) const = default;

    std::string name;
    SqliteFieldType type;
    Variant value;
};

}  // namespace brinehold
