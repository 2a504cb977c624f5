#include "framework/persistence/sqlite/SqlitePrefsAdapter.h"

#include <utility>

#include "framework/logging/Logger.h"
#include "framework/sql/SqliteQueryBuilder.h"
#include "framework/sqlite/SqliteDatabase.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/Numbers.h"

namespace brinehold {
namespace {

constexpr char KeyColumn[] = "key";
constexpr char TypeColumn[] = "type";
constexpr char UpdatedAtColumn[] = "updatedAt";
constexpr char RevisionColumn[] = "revision";
constexpr char QueryFailure[] = "Querying data from SQLite is failed with following error.";

SqliteTable KeyValueTable(const SqliteTypeMapping& mapping) {
    using enum SqliteTypeMapping::DataType;
    SqliteTable table(SqlitePrefsAdapter::TableName, KeyColumn, SqliteFieldType::String);
    table.AddField(TypeColumn, SqliteFieldType::Int, false);
    for (const auto dataType : {String, Int, Bool, Float}) {
        table.AddField(mapping.GetFieldName(dataType), mapping.ConvertDataTypeToSqliteFieldType(dataType), true);
    }
    table.AddField(UpdatedAtColumn, SqliteFieldType::Int, false);
    table.AddField(RevisionColumn, SqliteFieldType::Int, false);
    return table;
}

Variant GetSqliteFieldValue(const SqliteQueryResultRow& row, std::string_view fieldName) {
    return row.ValueOf(fieldName);
}

Variant ParseAs(StoredType type, const std::string& text) {
    switch (type) {
        case StoredType::Int:
            return Numbers::ParseInt(text);
        case StoredType::Long:
            return Numbers::ParseInt64(text);
        case StoredType::Float:
            return Numbers::ParseFloat(text);
        case StoredType::Bool:
            return Numbers::ParseBool(text);
        default:
            return text;
    }
}

}  // namespace

SqlitePrefsAdapter::SqlitePrefsAdapter(std::string prefix)
    : logger(Logger::Factory::Create("Orvanto.Framework.Services.Persistence.Adapters.SqlitePrefsAdapter")),
      prefix(std::move(prefix)),
      mapping(logger),
      dataStatsCollector(logger) {
    InitDatabase();
}

SqlitePrefsAdapter::~SqlitePrefsAdapter() = default;

void SqlitePrefsAdapter::Set(const Variant& key, const Variant& value) {
    Store(key, value);
}

void SqlitePrefsAdapter::SetFloat(const Variant& key, float valueToSet, bool) {
    SetValue(key, valueToSet, DataType::Float);
}

void SqlitePrefsAdapter::SetLong(const Variant& key, std::int64_t valueToSet, bool) {
    SetValue(key, valueToSet, DataType::Long);
}

void SqlitePrefsAdapter::SetInt(const Variant& key, int valueToSet, bool) {
    SetValue(key, valueToSet, DataType::Int);
}

void SqlitePrefsAdapter::SetString(const Variant& key, const std::string& valueToSet, bool) {
    SetValue(key, valueToSet, DataType::String);
}

void SqlitePrefsAdapter::SetBool(const Variant& key, bool valueToSet, bool) {
    SetValue(key, valueToSet, DataType::Bool);
}

void SqlitePrefsAdapter::Remove(const Variant& key) {
    const SqliteField index(KeyColumn, SqliteFieldType::String, GetKey(key));
    if (IsSafeToUseAPI() && sqliteDatabase->DeleteRowInTable(TableName, index) == SqliteDatabase::Failed) {
        logger->Error("Removing value from SQLite is failed with following error.");
    }
}

void SqlitePrefsAdapter::DeleteAll() {
    if (!IsSafeToUseAPI()) {
        return;
    }
    try {
        sqliteDatabase->Query("DELETE FROM KeyValuePair");
    } catch (const Error& error) {
        logger->Error("Deleting all data from SQLite is failed with following error.", error);
    }
}

VariantList SqlitePrefsAdapter::GetKeys() {
    SqliteQueryBuilder query;
    query.Select(TableName).Fields({KeyColumn});
    VariantList keys;
    for (const SqliteQueryResultRow& row : Select(query, QueryFailure)) {
        const std::string stored = GetSqliteFieldValue(row, KeyColumn).ToString();
        keys.emplace_back(stored.starts_with(prefix) ? stored.substr(prefix.size()) : stored);
        logger->Debug("Getting Key Name: {0}", keys.back());
    }
    return keys;
}

Variant SqlitePrefsAdapter::Get(const Variant& key, const Variant& defaultValue) {
    return GetValue(key, defaultValue, DataType::Object);
}

bool SqlitePrefsAdapter::HasKey(const Variant& key) {
    SqliteQueryBuilder query;
    query.Select(TableName).Fields({KeyColumn}).Where().Expr(KeyColumn).Equals(GetKey(key)).End();
    return !Select(query, QueryFailure).empty();
}

float SqlitePrefsAdapter::GetFloat(const Variant& key, float def) {
    return GetValue(key, def, DataType::Float).ToFloat();
}

std::int64_t SqlitePrefsAdapter::GetLong(const Variant& key, std::int64_t def) {
    return GetValue(key, def, DataType::Long).ToInt64();
}

int SqlitePrefsAdapter::GetInt(const Variant& key, int def) {
    return GetValue(key, def, DataType::Int).ToInt();
}

std::string SqlitePrefsAdapter::GetString(const Variant& key, const std::string& def) {
    return GetValue(key, def, DataType::String).ToString();
}

bool SqlitePrefsAdapter::GetBool(const Variant& key, bool def) {
    return GetValue(key, def, DataType::Bool).ToBool();
}

void SqlitePrefsAdapter::MigrateFrom(IDataStoreAdapter& source, bool force) {
    if (!IsSafeToUseAPI()) {
        return;
    }
    if (source.HasKey(MigrationCompletedKey) && !force) {
        logger->Warn("Adapter {0} already migrated", DescribeAdapter(source));
        return;
    }
    const VariantList keys = source.GetKeys();
    if (keys.empty()) {
        logger->Warn("There is no data to migrate from {0}", DescribeAdapter(source));
        return;
    }
    logger->Debug("Starting migration process for adapter {0}", DescribeAdapter(source));
    bool allStored = true;
    for (const Variant& key : keys) {
        allStored &= Store(key, source.Get(key));
    }
    if (allStored) {
        logger->Debug("Marking adapter as migrated.");
        source.SetBool(MigrationCompletedKey, true);
        source.PersistData();
    }
}

void SqlitePrefsAdapter::InitDatabase() {
    try {
        sqliteDatabase = std::make_unique<SqliteDatabase>(SqliteSchema(DbName, KeyValueTable(mapping)));
    } catch (const Error& error) {
        logger->Error("Initializing of SQLite Database is failed with following error", error);
    }
}

bool SqlitePrefsAdapter::IsSafeToUseAPI() const {
    if (!sqliteDatabase) {
        logger->Error(
            "Cannot use Set, Get nor Delete APIs from SQLitePrefsAdapter because SQLDatabase couldn't initialized.");
    }
    return sqliteDatabase != nullptr;
}

bool SqlitePrefsAdapter::Store(const Variant& key, const Variant& value) {
    return SetValue(key, value, value.IsNull() ? DataType::String : SqliteTypeMapping::DataTypeOf(StoredTypeOf(value)));
}

bool SqlitePrefsAdapter::SetValue(const Variant& key, const Variant& valueToSet, DataType dataType) {
    if (!IsSafeToUseAPI()) {
        return false;
    }
    SqliteTypeMapping::CheckForCorrectDataType(valueToSet.IsNull() ? StoredType::String : StoredTypeOf(valueToSet),
                                               dataType);
    const SqliteRow row{
        {KeyColumn, SqliteFieldType::String, GetKey(key)},
        {TypeColumn, SqliteFieldType::Int, static_cast<int>(dataType)},
        {mapping.GetFieldName(dataType), mapping.ConvertDataTypeToSqliteFieldType(dataType), valueToSet},
        {UpdatedAtColumn, SqliteFieldType::Int, Numbers::SaturateToInt(DateTimeUtils::GetCurrentEpochSeconds())},
        {RevisionColumn, SqliteFieldType::Int, Revision},
    };
    const bool written = sqliteDatabase->ReplaceRowInTable(TableName, row) != SqliteDatabase::Failed;
    if (!written) {
        logger->Error("Writing value to SQLite is failed with following error");
    }
    dataStatsCollector.SetValue(key, valueToSet, dataType);
    return written;
}

Variant SqlitePrefsAdapter::GetValue(const Variant& key, const Variant& def, DataType dataType) {
    SqliteTypeMapping::CheckForCorrectDataType(dataType == DataType::Object ? StoredType::Other : StoredTypeOf(def),
                                               dataType);
    SqliteQueryBuilder query;
    query.Select(TableName).Where().Expr(KeyColumn).Equals(GetKey(key)).End();
    const auto rows = Select(query, "Getting value from SQLite is failed with following error.");
    if (rows.empty()) {
        return def;
    }
    RowReading reading = ReadRow(key, rows.front());
    if (dataType != DataType::Object && dataType != reading.storedType) {
        reading.convertedFrom = mapping.GetFieldType(reading.storedType);
        reading.finalValue = ConvertTo(key, reading, def);
    } else if (dataType == DataType::Bool) {
        reading.finalValue = reading.convertedValue == Variant(1);
    } else {
        reading.finalValue = reading.convertedValue;
    }
    dataStatsCollector.GetValue(key, dataType, reading);

    // A damaged number is handed on as it stands only to a caller that takes any type.
    const bool fits = dataType == DataType::Object || dataType == DataType::String ||
                      StoredTypeOf(reading.finalValue) == StoredTypeOf(def);
    return fits ? reading.finalValue : def;
}

/// No rows when the database is not open or the query fails.
std::vector<SqliteQueryResultRow> SqlitePrefsAdapter::Select(const ISqliteCommandBuilder& query,
                                                             std::string_view failure) const {
    if (!IsSafeToUseAPI()) {
        return {};
    }
    try {
        return sqliteDatabase->Query(query).value_or(SqliteQueryResult()).rows;
    } catch (const Error& error) {
        logger->Error(failure, error);
        return {};
    }
}

RowReading SqlitePrefsAdapter::ReadRow(const Variant& key, const SqliteQueryResultRow& row) const {
    RowReading reading;
    reading.storedType = static_cast<DataType>(Numbers::ParseInt(GetSqliteFieldValue(row, TypeColumn).ToString()));
    reading.fieldName = mapping.GetFieldName(reading.storedType);
    reading.rawValue = GetSqliteFieldValue(row, reading.fieldName);
    try {
        reading.convertedValue = SqliteTypeMapping::GetSqliteBoxedValue(reading.rawValue, reading.storedType);
    } catch (const Error& error) {
        logger->Error("error during GetSqliteBoxedValue({0}. {1})", DescribeStoredValue(key, reading.rawValue),
                      reading.storedType, error);
        reading.convertedValue = reading.rawValue;
    }
    return reading;
}

/// Only a string converts to another type, which is that of `def`.
Variant SqlitePrefsAdapter::ConvertTo(const Variant& key, const RowReading& reading, const Variant& def) const {
    if (reading.convertedFrom != StoredType::String) {
        logger->Error("Prefs key '{0}' cannot be converted from {1} to {2}.", key,
                      FullName(reading.convertedFrom.value()), FullName(StoredTypeOf(def)));
        return def;
    }
    try {
        return ParseAs(StoredTypeOf(def), reading.convertedValue.ToString());
    } catch (const FormatError& error) {
        logger->Error("Converter failed.", error);
        return def;
    }
}

void SqlitePrefsAdapterFuture::FillPayloadForKey(const Variant& key, VariantMap& payload) {
    const DataCollection* record = Statistics().GetDataCollection(key);
    if (!record) {
        payload["data"] = "N/A";
        return;
    }
    payload["data"] = DescribeStoredValue(key, record->value);
    payload["data_type"] = record->value.IsNull() ? "NULL" : FullName(record->valueType);
    payload["sqlite_field_name"] = record->sqliteFieldName;
    payload["sqlite_field_type"] = EnumName(record->sqliteFieldType);
    payload["data_revision"] = ToText(record->revision);
}

}  // namespace brinehold
