/*
 * Wraps SQLite's handles in owning objects and turns its result codes into exceptions. A
 * `Connection` opens the file and prepares each `Statement`, which is bound, stepped and read, and
 * finalised when it goes out of scope. Results pass through `Check`, which tells a damaged file
 * from other failures. A `Transaction` is a savepoint on its connection, undone by its destructor
 * unless it was committed.
 */
#include "platform/device/Sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/device/Files.h"

namespace brinehold::Sqlite {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;
/// Each connection keeps at most this many kilobytes of clean pages; the files are small and read mostly once, so the
/// default of 2 MB a connection was memory for nothing. Dirty pages stay until their transaction ends, however many,
/// so that a large save never writes to the file before its journal is safe.
constexpr char CacheSettings[] = "PRAGMA cache_size = -256; PRAGMA cache_spill = OFF";

bool IsDamage(int result) {
    // An extended result code keeps its primary code in the low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The message is that of the latest call on the connection, so this must run right after the call
// that failed.
void Check(int result, sqlite3* database) {
    if (IsDamage(result)) {
        throw Damaged(sqlite3_errmsg(database));
    }
    if (result != SQLITE_OK) {
        throw Failure(sqlite3_errmsg(database));
    }
}

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, position); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, position, number); }

    int operator()(const std::string& text) const {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the bound value may be gone by the time
        // the statement is stepped.
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

/// SQLite would make the file readable by everyone. An empty file is a valid empty database.
void MakePrivateFile(const std::filesystem::path& file) {
    if (file == ":memory:" || Files::Exists(file)) {
        return;
    }
    try {
        Files::Append(file, "");
    } catch (const IoError& error) {
        throw Failure(error.what());
    }
}

}  // namespace

std::string LibraryVersion() {
    return sqlite3_libversion();
}

Statement::Statement(sqlite3* database, std::string_view sql) : handle(nullptr, &sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr), database);
    // Empty text or a lone comment compiles without an error but yields no statement.
    if (!prepared) {
        throw Failure("The SQL text holds no statement");
    }
    handle.reset(prepared);
}

void Statement::Bind(int position, const Value& value) {
    Check(std::visit(Binder{handle.get(), position}, value), sqlite3_db_handle(handle.get()));
}

void Statement::Bind(const std::string& name, const Value& value) {
    const int position = sqlite3_bind_parameter_index(handle.get(), name.c_str());
    if (position == 0) {
        throw Failure(fmt::format("The statement has no parameter {}", name));
    }
    Bind(position, value);
}

bool Statement::Step() {
    const int result = sqlite3_step(handle.get());
    // SQLITE_ROW and SQLITE_DONE are successes that differ from SQLITE_OK, so `Check` would throw
    // for them.
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Check(result, sqlite3_db_handle(handle.get()));
    }
    return result == SQLITE_ROW;
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(handle.get());
}

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(handle.get(), column);
    return name ? name : "";
}

std::string Statement::DeclaredType(int column) const {
    const char* type = sqlite3_column_decltype(handle.get(), column);
    return type ? type : "";
}

Value Statement::Column(int column) const {
    // A BLOB has no kind of its own in `Value` and comes out as text.
    switch (sqlite3_column_type(handle.get(), column)) {
        case SQLITE_NULL:
            return nullptr;
        case SQLITE_INTEGER:
            return Integer(column);
        case SQLITE_FLOAT:
            return Real(column);
        default:
            return Text(column);
    }
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(handle.get(), column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
    // The text is fetched before its length, because fetching may convert the value and change its
    // size. Passing the length keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(handle.get(), column)) : "";
}

// With sqlite3_close_v2 the database stays open until its last statement is finalised, so a
// `Statement` may outlive its `Connection`.
Connection::Connection(const std::filesystem::path& file) : handle(nullptr, &sqlite3_close_v2) {
    MakePrivateFile(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // Owned before the result is checked: a failed open usually still yields a handle, which has
    // to be closed.
    handle.reset(opened);
    if (IsDamage(result)) {
        // The text comes from the code and not from the handle, which is null when SQLite had no
        // memory for it.
        throw Damaged(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
    if (result != SQLITE_OK) {
        throw Failure(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    // Both settings last only as long as the connection and are not stored in the file, so each
    // connection sets them anew.
    Check(sqlite3_exec(opened, CacheSettings, nullptr, nullptr, nullptr), opened);
}

Statement Connection::Prepare(std::string_view sql, std::initializer_list<Value> values) {
    Statement statement(handle.get(), sql);
    int position = 0;
    for (const Value& value : values) {
        // Raised before use, so the first value goes to parameter 1. A value too many throws
        // `Failure`; a parameter left without one stays NULL.
        statement.Bind(++position, value);
    }
    return statement;
}

int Connection::Run(std::string_view sql, std::initializer_list<Value> values) {
    Statement statement = Prepare(sql, values);
    while (statement.Step()) {
    }
    return Changes();
}

void Connection::RunScript(const std::string& sql) {
    Check(sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr), handle.get());
}

int Connection::Changes() const {
    return sqlite3_changes(handle.get());
}

std::int64_t Connection::LastInsertedRowId() const {
    return sqlite3_last_insert_rowid(handle.get());
}

void Connection::CheckIntegrity() {
    // A few faults are enough to tell; the full list of a badly damaged file runs to thousands of lines.
    Statement check = Prepare("PRAGMA integrity_check(8)");
    std::string faults;
    // A sound file gives the single row "ok", a damaged one a row for each fault. `Step` itself
    // may throw `Damaged` before that.
    while (check.Step()) {
        const std::string line = check.Text(0);
        if (line != "ok") {
            faults += (faults.empty() ? "" : "; ") + line;
        }
    }
    if (!faults.empty()) {
        throw Damaged(faults);
    }
}

Transaction::Transaction(Connection& connection) : connection(connection) {
    // Savepoints may share a name, and RELEASE and ROLLBACK TO act on the newest one. Nested
    // transactions must therefore end innermost first.
    connection.RunScript("SAVEPOINT work");
}

Transaction::~Transaction() {
    try {
        // Does nothing after `Commit`. An exception that left a destructor would end the program,
        // hence the catch.
        Rollback();
    } catch (const Failure&) {
        // After some failures, such as a full disk, SQLite has already rolled back by itself.
    }
}

void Transaction::Commit() {
    connection.RunScript("RELEASE work");
    // Cleared only once RELEASE has succeeded, so a failed commit is still rolled back by the
    // destructor.
    open = false;
}

void Transaction::Rollback() {
    if (open) {
        // Cleared first, so that a rollback that throws is not tried again by the destructor.
        open = false;
        // ROLLBACK TO undoes the changes but keeps the savepoint; RELEASE then removes it.
        connection.RunScript("ROLLBACK TO work; RELEASE work");
    }
}

}  // namespace brinehold::Sqlite
