#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/sqlite/SqliteQuery.h"
#include "framework/sqlite/SqliteSchema.h"

namespace brinehold {

namespace Sqlite {
class Connection;
}

enum class ConnectionState { Closed, Open };

/// One open database file with the tables of its schema. Opening and querying throw; writes log what went wrong and
/// return `Failed`. Values always travel as parameters, while table and column names must be the caller's constants.
class SqliteDatabase {
public:
    static constexpr int Failed = -1;

    /// The application's switch for checking every write against the schema first. It is off by default.
    static bool& EnableSchemaValidation();

    explicit SqliteDatabase(SqliteSchema schema);
    ~SqliteDatabase();

    void OpenConnection();
    void CreateSchema(const SqliteSchema& newSchema);
    /// Null once closed.
    Sqlite::Connection* Connection() const { return connection.get(); }
    ConnectionState GetConnectionState() const;
    bool IsConnectionOpen() const { return connection != nullptr; }
    bool TryCloseConnection();
    void CloseConnectionImmediately();

    /// Nothing when the connection is closed.
    std::optional<SqliteQueryResult> Query(const std::string& query);
    std::optional<SqliteQueryResult> Query(const ISqliteCommandBuilder& builder);
    std::optional<SqliteQueryResult> QueryTable(const ISqliteCommandBuilder& builder) { return Query(builder); }

    /// These return the number of rows written or deleted. Several rows are written all together or not at all.
    int ReplaceRowInTable(const std::string& tableName, const SqliteRow& row);
    int ReplaceRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& rows);
    /// Leaves exactly these rows in the table, or the table as it was.
    int ReplaceTableContents(const std::string& tableName, const std::vector<SqliteRow>& rows);
    int DeleteRowInTable(const std::string& tableName, const SqliteField& index);

    std::optional<std::string> ValidateSchemaTable(const std::string& tableName, const SqliteRow& fields) const;
    std::optional<std::string> ValidateSchemaPrimaryKey(const std::string& tableName, const SqliteField& index) const;

private:
    enum class OtherRows { Keep, Delete };

    bool CanWriteRows(const std::string& tableName, const std::vector<SqliteRow>& rows) const;
    int WriteInTransaction(const std::string& tableName, const std::vector<SqliteRow>& rows, OtherRows otherRows);
    int Execute(const std::string& command, const SqliteRow& parameters);
    std::string TableNotFound(const std::string& tableName) const;

    SqliteSchema schema;
    std::string connectionString;
    std::unique_ptr<Sqlite::Connection> connection;
};

}  // namespace brinehold
