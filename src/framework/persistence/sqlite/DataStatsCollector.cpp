#include "framework/persistence/sqlite/DataStatsCollector.h"

#include "framework/logging/Logger.h"

namespace brinehold {
namespace {

bool Matches(const DataCollection& collection, const Variant& finalValue) {
    if (collection.filteredValue.IsNull()) {
        return true;
    }
    if (collection.dataType == SqliteTypeMapping::DataType::Bool && finalValue.Is<bool>()) {
        return (collection.filteredValue == Variant(1)) == finalValue.As<bool>();
    }
    return collection.filteredValue == finalValue;
}

}  // namespace

void DataCollection::Dump(const Logger& logger) const {
    logger.Debug(
        "[DataStatsCollector] Dump: {{\nKey = {0}\nValue = {1}\nValueType = {2}\nDataType = {3}\n"
        "SqliteFieldName = {4}\nSqliteFieldType = {5}\nFilteredValue = {6}\nFilteredValueType = {7}\n"
        "Revision = {8}\n}}",
        key, DescribeStoredValue(key, value), FullName(valueType), dataType, sqliteFieldName, sqliteFieldType,
        DescribeStoredValue(key, filteredValue), filteredValueType ? FullName(*filteredValueType) : "", revision);
}

DataStatsCollector::DataStatsCollector(Ref<Logger> adapterLogger)
    : logger(Logger::Factory::Create("DataStatsCollector")), adapterLogger(adapterLogger), mapping(adapterLogger) {}

void DataStatsCollector::SetValue(const Variant& key, const Variant& valueToSet, DataType dataType,
                                  bool forGetRequest) {
    if (!forGetRequest) {
        logger->Debug(storage.contains(key) ? "Setting value for Key: {0}" : "Setting value for Key (FIRST TIME): {0}",
                      key);
    }
    const Variant filtered = Filter(key, valueToSet, dataType);
    DataCollection& collection = storage[key];
    collection = {.key = key,
                  .value = valueToSet,
                  .valueType = mapping.GetFieldType(dataType),
                  .dataType = dataType,
                  .sqliteFieldName = mapping.GetFieldName(dataType),
                  .sqliteFieldType = mapping.ConvertDataTypeToSqliteFieldType(dataType),
                  .filteredValue = filtered,
                  .filteredValueType = StoredTypeOf(filtered),
                  .revision = Revision};
    collection.Dump(*adapterLogger);
}

void DataStatsCollector::GetValue(const Variant& key, DataType dataType, const RowReading& reading) {
    DataCollection* collection = storage.TryGet(key);
    if (!collection) {
        return;
    }
    const DataCollection expected = *collection;
    UpdateCollection(*collection, reading);
    if (dataType != DataType::Object && dataType != expected.dataType) {
        logger->Error("Value Data Type is not matching with the database value for Key: {0} Requested DataType: {1}",
                      key, dataType);
        collection->Dump(*adapterLogger);
    } else if (!Matches(expected, reading.finalValue)) {
        logger->Error(
            "Value is not matching with the database value for Key: {0} FinalValue: {1} FinalValueType: {2} "
            "-> CompareValue: {3}",
            key, DescribeStoredValue(key, reading.finalValue), FullName(StoredTypeOf(reading.finalValue)),
            DescribeStoredValue(key, expected.filteredValue));
        collection->Dump(*adapterLogger);
    }
}

void DataStatsCollector::UpdateCollection(DataCollection& collection, const RowReading& reading) {
    collection.filteredValue = reading.convertedValue;
    collection.filteredValueType = reading.convertedFrom;
    collection.value = reading.rawValue;
    collection.valueType = StoredTypeOf(reading.rawValue);
    collection.dataType = reading.storedType;
    collection.sqliteFieldName = reading.fieldName;
}

Variant DataStatsCollector::Filter(const Variant& key, const Variant& value, DataType dataType) const {
    try {
        return SqliteTypeMapping::GetSqliteBoxedValue(value, dataType);
    } catch (const Error& error) {
        logger->Error("error during _adapter.GetSqliteBoxedValue({0}, {1})", DescribeStoredValue(key, value), dataType,
                      error);
        return value;
    }
}

}  // namespace brinehold
