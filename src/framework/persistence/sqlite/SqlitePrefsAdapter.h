#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/persistence/IDataStoreAdapter.h"
#include "framework/persistence/sqlite/DataStatsCollector.h"

namespace brinehold {

class ISqliteCommandBuilder;
class SqliteDatabase;
struct SqliteQueryResultRow;

/// A back end that keeps each value as a row of one SQLite table, durable as soon as it is written. A failure of the
/// database is logged, and then a write stores nothing and a read gives its default.
class SqlitePrefsAdapter : public virtual IDataStoreAdapter, public IDataStoreAdapterMigration {
public:
    using DataType = SqliteTypeMapping::DataType;

    static constexpr char DbName[] = "_Preferences";
    static constexpr char TableName[] = "KeyValuePair";
    static constexpr char MigrationCompletedKey[] = "_migration_completed";
    static constexpr int Revision = DataStatsCollector::Revision;

    /// `prefix` goes in front of every key.
    explicit SqlitePrefsAdapter(std::string prefix = "");
    ~SqlitePrefsAdapter() override;

    void Set(const Variant& key, const Variant& value) override;
    void SetFloat(const Variant& key, float valueToSet, bool flush = false) override;
    void SetLong(const Variant& key, std::int64_t valueToSet, bool flush = false) override;
    void SetInt(const Variant& key, int valueToSet, bool flush = false) override;
    void SetString(const Variant& key, const std::string& valueToSet, bool flush = false) override;
    void SetBool(const Variant& key, bool valueToSet, bool flush = false) override;
    void Remove(const Variant& key) override;
    void DeleteAll() override;
    VariantList GetKeys() override;
    void PersistData() override {}

    /// A flag comes back as the int 1 or 0.
    Variant Get(const Variant& key, const Variant& defaultValue = {}) override;
    bool HasKey(const Variant& key) override;
    float GetFloat(const Variant& key, float def = 0) override;
    std::int64_t GetLong(const Variant& key, std::int64_t def = 0) override;
    int GetInt(const Variant& key, int def = 0) override;
    std::string GetString(const Variant& key, const std::string& def = "") override;
    bool GetBool(const Variant& key, bool def = false) override;

    /// Copies the source's entries, once unless forced. The source is marked only when every entry arrived.
    void MigrateFrom(IDataStoreAdapter& dataStoreAdapter, bool force = false) override;

protected:
    const DataStatsCollector& Statistics() const { return dataStatsCollector; }

private:
    void InitDatabase();
    bool IsSafeToUseAPI() const;
    std::string GetKey(const Variant& key) const { return prefix + key.ToString(); }

    /// Both say whether the row was written.
    bool Store(const Variant& key, const Variant& value);
    bool SetValue(const Variant& key, const Variant& valueToSet, DataType dataType);
    Variant GetValue(const Variant& key, const Variant& def, DataType dataType);
    std::vector<SqliteQueryResultRow> Select(const ISqliteCommandBuilder& query, std::string_view failure) const;
    RowReading ReadRow(const Variant& key, const SqliteQueryResultRow& row) const;
    Variant ConvertTo(const Variant& key, const RowReading& reading, const Variant& def) const;

    Ref<Logger> logger;
    std::string prefix;
    SqliteTypeMapping mapping;
    /// Null when it could not be opened.
    std::unique_ptr<SqliteDatabase> sqliteDatabase;
    DataStatsCollector dataStatsCollector;
};

/// The SQLite back end on trial.
class SqlitePrefsAdapterFuture : public SqlitePrefsAdapter, public IDataStoreAdapterFuture {
public:
    std::string Name() const override { return "Sqlite"; }
    void FillPayloadForKey(const Variant& key, VariantMap& payload) override;
};

}  // namespace brinehold
