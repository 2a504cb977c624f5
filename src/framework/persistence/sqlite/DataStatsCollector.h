#pragma once

#include <optional>
#include <string>

#include "framework/persistence/sqlite/SqliteTypeMapping.h"

namespace brinehold {

/// What was last written or read for one key.
struct DataCollection {
    void Dump(const Logger& logger) const;

    Variant key;
    /// As it went into, or came out of, its column.
    Variant value;
    StoredType valueType = StoredType::Other;
    SqliteTypeMapping::DataType dataType{};
    std::string sqliteFieldName;
    SqliteFieldType sqliteFieldType{};
    /// The value converted by its `dataType`.
    Variant filteredValue;
    std::optional<StoredType> filteredValueType;
    int revision = 0;
};

/// One row as the SQLite back end read it.
struct RowReading {
    SqliteTypeMapping::DataType storedType{};
    std::string fieldName;
    Variant rawValue;
    Variant convertedValue;
    /// Set when the caller asked for another type than the stored one.
    std::optional<StoredType> convertedFrom;
    /// What the caller got.
    Variant finalValue;
};

/// Remembers what the SQLite back end wrote in this run, and logs an error when a read gives something else.
class DataStatsCollector {
public:
    using DataType = SqliteTypeMapping::DataType;

    static constexpr int Revision = 1;

    /// Records are dumped to the adapter's log.
    explicit DataStatsCollector(Ref<Logger> adapterLogger);

    void SetValue(const Variant& key, const Variant& valueToSet, DataType dataType, bool forGetRequest = false);
    void GetValue(const Variant& key, DataType dataType, const RowReading& reading);
    /// Null for a key that was not written in this run.
    const DataCollection* GetDataCollection(const Variant& key) const { return storage.TryGet(key); }

private:
    static void UpdateCollection(DataCollection& collection, const RowReading& reading);
    Variant Filter(const Variant& key, const Variant& value, DataType dataType) const;

    Ref<Logger> logger;
    Ref<Logger> adapterLogger;
    SqliteTypeMapping mapping;
    StoreKeyMap<DataCollection> storage;
};

}  // namespace brinehold
