#pragma once

#include <string>

#include "framework/persistence/StoredType.h"
#include "framework/sqlite/SqliteField.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Logger;

/// How the SQLite back end lays each type of value out in its table.
class SqliteTypeMapping {
public:
    /// The number is stored with each row. `Object` only asks for a value of whichever type is stored.
    NESTED_NAMED_ENUM(DataType, Int = 0, Float = 1, String = 2, Bool = 3, Long = 4, Object = 5);

    explicit SqliteTypeMapping(Ref<Logger> logger);

    /// These three treat a type that they do not know as `String`, and log it.
    std::string GetFieldName(DataType dataType) const;
    SqliteFieldType ConvertDataTypeToSqliteFieldType(DataType dataType) const;
    StoredType GetFieldType(DataType dataType) const;

    /// Throws `InvalidCastError` for a type that has no column.
    static DataType DataTypeOf(StoredType type);
    static void CheckForCorrectDataType(StoredType type, DataType dataType);
    /// A column's value as the stored type, where a flag is the int 1 or 0. Throws when it does not convert.
    static Variant GetSqliteBoxedValue(const Variant& value, DataType dataType);

private:
    Ref<Logger> logger;
};

}  // namespace brinehold
