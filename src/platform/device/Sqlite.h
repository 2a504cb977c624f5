#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Errors.h"

struct sqlite3;
struct sqlite3_stmt;

/// A thin wrapper of the SQLite library. Every failure throws `Sqlite::Failure`.
namespace brinehold::Sqlite {

/// NULL, INTEGER, REAL or TEXT.
using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

class Failure : public Error {
public:
    using Error::Error;
};

/// The file is not a database, or its pages do not hold together. Other failures (a lock, a full disk, a missing
/// right) say nothing of the file itself.
class Damaged : public Failure {
public:
    using Failure::Failure;
};

std::string LibraryVersion();

/// One prepared statement and, after `Step`, its current row. Columns count from 0.
class Statement {
public:
    /// Parameters count from 1.
    void Bind(int position, const Value& value);
    /// The name includes its sign: "@file".
    void Bind(const std::string& name, const Value& value);
    /// Moves to the next row; false when there is none left.
    bool Step();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    /// The type that the column was created with; empty for an expression.
    std::string DeclaredType(int column) const;
    Value Column(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Connection;

    Statement(sqlite3* database, std::string_view sql);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

/// An open database. A missing file is made, readable by its owner only; ":memory:" names one without a file.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// Prepares one statement and binds `values` to its "?" parameters in order.
    Statement Prepare(std::string_view sql, std::initializer_list<Value> values = {});
    /// Runs one statement to its end and returns the number of rows that it changed.
    int Run(std::string_view sql, std::initializer_list<Value> values = {});
    /// Runs any number of statements that take no parameters.
    void RunScript(const std::string& sql);
    /// The number of rows changed by the latest INSERT, UPDATE or DELETE.
    int Changes() const;
    std::int64_t LastInsertedRowId() const;
    /// Reads every page of the file, and throws `Damaged` with the first faults found when they do not hold together.
    void CheckIntegrity();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

/// Everything written during this object's life is undone unless `Commit` is called. Transactions may nest.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();
    void Rollback();

private:
    Connection& connection;
    bool open = true;
};

}  // namespace brinehold::Sqlite
