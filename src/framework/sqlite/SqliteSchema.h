#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sqlite/SqliteField.h"

namespace brinehold {

using SqliteRow = std::vector<SqliteField>;

/// The columns of one table. The primary key comes first.
struct SqliteTable {
    SqliteTable(std::string name, std::string keyName, SqliteFieldType keyType);

    void AddField(const std::string& fieldName, SqliteFieldType fieldType, bool isNullable);
    const SqliteField* GetField(std::string_view fieldName) const;
    std::string GetCreateCommand() const;

    /// These give the first fault, or nothing.
    std::optional<std::string> ValidateSchema(const SqliteRow& validateFields) const;
    std::optional<std::string> ValidatePrimaryKey(const SqliteField& index) const;

    std::string name;
    SqliteField primaryKey;
    std::vector<SqliteField> fields;
    std::vector<std::string> nullables;
};

struct SqliteDatabaseInfo {
    static SqliteDatabaseInfo FromPath(const std::filesystem::path& path);
    /// A database in the data folder.
    static SqliteDatabaseInfo FromName(const std::string& name);

    std::filesystem::path dbPath;
    std::string dbName;
};

/// A database file and the tables that it should have.
struct SqliteSchema {
    SqliteSchema() = default;
    explicit SqliteSchema(const std::string& dbName, std::optional<SqliteTable> table = {});
    explicit SqliteSchema(SqliteDatabaseInfo info, std::optional<SqliteTable> table = {});

    void AddTable(SqliteTable table);
    const SqliteTable* GetTable(std::string_view tableName) const;
    std::vector<std::string> GetCreateCommands() const;

    SqliteDatabaseInfo info;
    std::vector<SqliteTable> tables;
};

}  // namespace brinehold
