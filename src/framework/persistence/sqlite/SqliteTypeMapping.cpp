#include "framework/persistence/sqlite/SqliteTypeMapping.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/logging/Logger.h"
#include "platform/core/Numbers.h"

namespace brinehold {
namespace {

using DataType = SqliteTypeMapping::DataType;

struct Column {
    DataType dataType;
    const char* name;
    SqliteFieldType sqlType;
    StoredType valueType;
};

constexpr Column TextColumn{DataType::String, "stringValue", SqliteFieldType::String, StoredType::String};
constexpr Column Columns[] = {
    TextColumn,
    {DataType::Int, "intValue", SqliteFieldType::Int, StoredType::Int},
    {DataType::Long, "intValue", SqliteFieldType::Int, StoredType::Long},
    {DataType::Float, "floatValue", SqliteFieldType::Float, StoredType::Float},
    {DataType::Bool, "boolValue", SqliteFieldType::Int, StoredType::Bool},
};

const Column& ColumnOf(DataType dataType, const Logger& logger, LogLevel level, std::string_view complaint) {
    const Column* found = std::ranges::find(Columns, dataType, &Column::dataType);
    if (found != std::end(Columns)) {
        return *found;
    }
    logger.Log(level, complaint, dataType);
    return TextColumn;
}

bool ReadFlag(const std::string& text) {
    const std::optional<bool> word = Numbers::TryParseBool(text);
    return word ? *word : Numbers::ParseInt(text) != 0;
}

}  // namespace

SqliteTypeMapping::SqliteTypeMapping(Ref<Logger> logger) : logger(std::move(logger)) {}

std::string SqliteTypeMapping::GetFieldName(DataType dataType) const {
    return ColumnOf(dataType, *logger, LogLevel::Warn, "DataType is not known for field name: {0}").name;
}

SqliteFieldType SqliteTypeMapping::ConvertDataTypeToSqliteFieldType(DataType dataType) const {
    return ColumnOf(dataType, *logger, LogLevel::Debug, "DataType is not known for SqlFieldType: {0}").sqlType;
}

StoredType SqliteTypeMapping::GetFieldType(DataType dataType) const {
    return ColumnOf(dataType, *logger, LogLevel::Warn, "DataType is not known for field type: {0}").valueType;
}

DataType SqliteTypeMapping::DataTypeOf(StoredType type) {
    const Column* found = std::ranges::find(Columns, type, &Column::valueType);
    if (found == std::end(Columns)) {
        throw InvalidCastError("Only ints, longs, floats, strings and flags can be stored in SQLite");
    }
    return found->dataType;
}

void SqliteTypeMapping::CheckForCorrectDataType(StoredType type, DataType dataType) {
    if (!IsDefinedEnum(dataType)) {
        throw ArgumentError("Invalid DataType (dataType)");
    }
    if (dataType != (type == StoredType::Other ? DataType::Object : DataTypeOf(type))) {
        throw ArgumentError("Invalid T generic type for DataType: " + EnumName(dataType));
    }
}

Variant SqliteTypeMapping::GetSqliteBoxedValue(const Variant& value, DataType dataType) {
    switch (dataType) {
        case DataType::Int:
            return value.ToInt();
        case DataType::Float:
            return value.ToFloat();
        case DataType::Bool:
            return ReadFlag(value.ToString()) ? 1 : 0;
        case DataType::Long:
            return value.ToInt64();
        default:
            return value;
    }
}

}  // namespace brinehold
