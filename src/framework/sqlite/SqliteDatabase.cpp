/*
 * Opens a SQLite file, creates its tables, and reads and writes rows through the one connection in
 * `connection`, where null means closed. Writes check the connection, the data and, if switched
 * on, the schema, and then bind the values to a command made from the field names. A
 * Sqlite::Failure from running a row command is logged and returned as Failed, while Query returns
 * nothing for a closed connection and lets exceptions through. Writes of several rows run
 * ReplaceRowInTable inside one transaction, so that they take effect together.
 */
#include "framework/sqlite/SqliteDatabase.h"

#include "framework/sqlite/SqliteUtilities.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Sqlite.h"

namespace brinehold {
namespace {

// Slot is asked for its content by type, so the flag gets a type of its own. Validation is off
// until someone switches it on.
struct SchemaValidation {
    bool enabled = false;
};

// Returns Failed so that a caller can log and leave in one statement.
int Fail(std::string_view message) {
    Log::Error(message);
    return SqliteDatabase::Failed;
}

void LogException(const std::exception& error) {
    Log::Error(Format("{0}: {1}", ErrorTypeName(error), error.what()));
}

// Floating types are tested before IsNumber, so that 1.5 is bound as 1.5 and does not go through
// ToInt64. A bool becomes the integer 0 or 1, and whatever is left is bound as text.
Sqlite::Value ToParameter(const Variant& value) {
    if (value.IsNull()) {
        return nullptr;
    }
    if (value.Is<float>() || value.Is<double>()) {
        return value.ToDouble();
    }
    if (value.IsNumber() || value.Is<bool>()) {
        return value.ToInt64();
    }
    return value.ToString();
}

SqliteQueryResultRow ReadRow(const Sqlite::Statement& statement) {
    SqliteQueryResultRow row;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        Variant value = std::visit([](auto content) { return Variant(std::move(content)); }, statement.Column(column));
        // The key is made from the column's name and declared type. If two columns give equal
        // keys, the later value replaces the earlier one.
        row.fields.insert_or_assign(SqliteField(statement.ColumnName(column), statement.DeclaredType(column)),
                                    std::move(value));
    }
    return row;
}

// For the fields id and score in table T this gives "INSERT OR REPLACE INTO T (id, score) VALUES
// (@id, @score);". The format supplies the first @ and the separator the others, so the row must
// not be empty. Names are written into the text because SQL parameters cannot stand for them;
// Execute binds the values.
std::string InsertCommand(const std::string& tableName, const SqliteRow& row) {
    const std::vector<std::string> names = Lists::Select(row, &SqliteField::name);
    return Format("INSERT OR REPLACE INTO {0} ({1}) VALUES (@{2});", tableName, Strings::Join(", ", names),
                  Strings::Join(", @", names));
}

// A failing rollback is logged and goes no further, so WriteInTransaction still returns Failed
// instead of throwing.
void RollBack(Sqlite::Transaction& transaction) {
    Log::Error("[SQLITE] Transaction failed -- rolling back");
    try {
        transaction.Rollback();
    } catch (const Sqlite::Failure& error) {
        LogException(error);
        Log::Error(Format("[SQLITE] Rollback failed with exception: {0}", error.what()));
    }
}

}  // namespace

// Returns a reference, so assigning to the result flips the switch. The flag does not belong to
// one database object; it is whatever the Slot holds.
bool& SqliteDatabase::EnableSchemaValidation() {
    return Slot<SchemaValidation>().enabled;
}

// The parameter has been moved from once the member is set, hence `this->schema` from there on.
// The class must declare schema before connectionString, since members are initialised in the
// order of their declaration.
SqliteDatabase::SqliteDatabase(SqliteSchema schema)
    : schema(std::move(schema)), connectionString(SqliteUtilities::GetConnectionString(this->schema.info)) {
    OpenConnection();
    CreateSchema(this->schema);
}

// Defined here, where Sqlite::Connection is a complete type, as unique_ptr needs that to delete
// it.
SqliteDatabase::~SqliteDatabase() = default;

// The file is opened by dbPath; connectionString just goes into the log. An earlier connection is
// replaced after the new one has been opened, so it stays in place if opening throws.
void SqliteDatabase::OpenConnection() {
    connection = std::make_unique<Sqlite::Connection>(schema.info.dbPath);
    Log::Info("[SQLITE] opened connection to database: " + connectionString);
}

// The constructor runs these commands each time a database is opened, so they have to cope with
// tables that already exist. They run one by one without a transaction here. newSchema is not
// merged into `schema`, by which validation goes.
void SqliteDatabase::CreateSchema(const SqliteSchema& newSchema) {
    if (!connection) {
        throw InvalidOperationError("[SQLITE] tried to create tables but database connection is closed");
    }
    for (const std::string& command : newSchema.GetCreateCommands()) {
        connection->Run(command);
    }
}

ConnectionState SqliteDatabase::GetConnectionState() const {
    return connection ? ConnectionState::Open : ConnectionState::Closed;
}

bool SqliteDatabase::TryCloseConnection() {
    // Read before closing, as the state is gone afterwards.
    const bool wasOpen = IsConnectionOpen();
    CloseConnectionImmediately();
    return wasOpen;
}

// Does nothing if the connection is already closed.
void SqliteDatabase::CloseConnectionImmediately() {
    connection.reset();
}

// An empty optional means that the connection is closed; a query that finds nothing gives a result
// without rows. Exceptions from preparing or stepping reach the caller.
std::optional<SqliteQueryResult> SqliteDatabase::Query(const std::string& query) {
    if (!connection) {
        return std::nullopt;
    }
    SqliteQueryResult result;
    Sqlite::Statement statement = connection->Prepare(query);
    while (statement.Step()) {
        result.rows.push_back(ReadRow(statement));
    }
    return result;
}

std::optional<SqliteQueryResult> SqliteDatabase::Query(const ISqliteCommandBuilder& builder) {
    return Query(builder.GetCommandText());
}

// Returns 1 or Failed. INSERT OR REPLACE removes a row with the same key and inserts this one, so
// columns that are not in `row` get their defaults and do not keep their old values.
int SqliteDatabase::ReplaceRowInTable(const std::string& tableName, const SqliteRow& row) {
    if (!connection) {
        return Fail(Format("[SQLITE] tried to replace row in table {0} but database connection is closed", tableName));
    }
    if (row.empty()) {
        return Fail(Format("[SQLITE] tried to replace row in table {0} but no data was provided", tableName));
    }
    // With validation switched off the optional is empty, which counts as no fault. When it holds
    // a value, that is the message.
    if (const auto fault = EnableSchemaValidation() ? ValidateSchemaTable(tableName, row) : std::nullopt) {
        return Fail("[SQLITE] INSERT OR REPLACE single row failed -- validation error: " + *fault);
    }

    // Built outside the try block so that the handler can log it.
    const std::string command = InsertCommand(tableName, row);
    try {
        const int changed = Execute(command, row);
        // SQLite does not count rows that REPLACE removes, so overwriting a row gives 1 just as
        // adding one does.
        if (changed != 1) {
            return Fail(Format("[SQLITE] Tried to update a row in table {0} but got unexpected result={1}", tableName,
                               changed));
        }
        return changed;
    } catch (const Sqlite::Failure& error) {
        LogException(error);
        return Fail(Format("[SQLITE] INSERT command failed, reason={0}, command={1}", error.what(), command));
    }
}

// Returns the number of rows written, or Failed. A single row needs no transaction, since one
// statement takes effect as a whole in SQLite. With a closed connection it goes on to
// CanWriteRows, which logs the reason.
int SqliteDatabase::ReplaceRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& rows) {
    if (connection && rows.size() == 1) {
        return ReplaceRowInTable(tableName, rows.front());
    }
    return CanWriteRows(tableName, rows) ? WriteInTransaction(tableName, rows, OtherRows::Keep) : Failed;
}

// Has no short cut for a single row, because the DELETE and the insert must share a transaction.
// An empty list is refused, so this cannot be used to clear a table.
int SqliteDatabase::ReplaceTableContents(const std::string& tableName, const std::vector<SqliteRow>& rows) {
    return CanWriteRows(tableName, rows) ? WriteInTransaction(tableName, rows, OtherRows::Delete) : Failed;
}

// Returns 1 for a deleted row, 0 if none matched, or Failed. The index should be unique to one
// row, since the count is checked after the DELETE has run.
int SqliteDatabase::DeleteRowInTable(const std::string& tableName, const SqliteField& index) {
    if (!connection) {
        return Fail(Format("[SQLITE] tried to delete rows in table {0} but database connection is closed", tableName));
    }
    // In SQL a comparison with NULL is not true for any row, so such a DELETE could not match.
    if (index.value.IsNull()) {
        Log::Warning(Format("[SQLITE]  tried to delete rows in table {0} but no data was provided", tableName));
        return Failed;
    }
    if (const auto fault = EnableSchemaValidation() ? ValidateSchemaPrimaryKey(tableName, index) : std::nullopt) {
        return Fail("[SQLITE] DELETE command failed -- validation error: " + *fault);
    }

    // For an index named id in table T this is "DELETE FROM T WHERE id = @id;". The name serves as
    // both column and parameter, which is how Execute finds it.
    const std::string command = Format("DELETE FROM {0} WHERE {1} = @{2};", tableName, index.name, index.name);
    try {
        const int deleted = Execute(command, {index});
        if (deleted > 1) {
            return Fail(Format("[SQLITE] Tried to DELETE a row in table {0} but got unexpected result={1}", tableName,
                               deleted));
        }
        return deleted;
    } catch (const Sqlite::Failure& error) {
        LogException(error);
        return Fail(Format("[SQLITE] DELETE command failed, reason='{0}', command={1}", error.what(), command));
    }
}

// An empty result means that the row fits; otherwise it holds the reason. An unknown table counts
// as a fault.
std::optional<std::string> SqliteDatabase::ValidateSchemaTable(const std::string& tableName,
                                                               const SqliteRow& fields) const {
    const SqliteTable* table = schema.GetTable(tableName);
    return table ? table->ValidateSchema(fields) : TableNotFound(tableName);
}

std::optional<std::string> SqliteDatabase::ValidateSchemaPrimaryKey(const std::string& tableName,
                                                                    const SqliteField& index) const {
    const SqliteTable* table = schema.GetTable(tableName);
    return table ? table->ValidatePrimaryKey(index) : TableNotFound(tableName);
}

// Looks at all rows before the transaction starts, so a row that does not fit is found before
// anything is deleted or written.
bool SqliteDatabase::CanWriteRows(const std::string& tableName, const std::vector<SqliteRow>& rows) const {
    if (!connection) {
        Log::Error(Format("[SQLITE] tried to replace rows in table {0} but database connection is closed", tableName));
        return false;
    }
    if (rows.empty()) {
        Log::Error(Format("[SQLITE] tried to replace rows in table {0} but no data was provided", tableName));
        return false;
    }
    for (const SqliteRow& row : rows) {
        if (const auto fault = EnableSchemaValidation() ? ValidateSchemaTable(tableName, row) : std::nullopt) {
            Log::Error("[SQLITE] INSERT OR REPLACE multiple rows failed -- validation error: " + *fault);
            return false;
        }
    }
    return true;
}

int SqliteDatabase::WriteInTransaction(const std::string& tableName, const std::vector<SqliteRow>& rows,
                                       OtherRows otherRows) {
    // Declared outside the try block so that it is still there for the rollback. If beginning the
    // transaction throws, it stays empty and there is nothing to roll back.
    std::optional<Sqlite::Transaction> transaction;
    try {
        transaction.emplace(*connection);
        if (otherRows == OtherRows::Delete) {
            connection->Run(Format("DELETE FROM {0};", tableName));
        }
        // ReplaceRowInTable catches Sqlite::Failure itself and reports it by its result, so a
        // failed row shows here and not in the handler below. Both ways skip the return and lead
        // to the rollback.
        if (Lists::All(rows, [&](const SqliteRow& row) { return ReplaceRowInTable(tableName, row) == 1; })) {
            transaction->Commit();
            return static_cast<int>(rows.size());
        }
    } catch (const Sqlite::Failure& error) {
        LogException(error);
        Log::Error(Format("SQLITE] INSERT OR REPLACE multiple rows failed with exception: {0}", error.what()));
    }
    if (transaction) {
        RollBack(*transaction);
    }
    return Failed;
}

// The command must name its parameters "@" plus the field name, as InsertCommand and
// DeleteRowInTable do. One Step is enough for a command that yields no rows. Changes is read
// straight after it, since a further statement on the connection could alter the count.
int SqliteDatabase::Execute(const std::string& command, const SqliteRow& parameters) {
    Sqlite::Statement statement = connection->Prepare(command);
    for (const SqliteField& parameter : parameters) {
        statement.Bind("@" + parameter.name, ToParameter(parameter.value));
    }
    statement.Step();
    return connection->Changes();
}

std::string SqliteDatabase::TableNotFound(const std::string& tableName) const {
    return Format("[SQLITE] schema validation failed: table {0} not found in database {1}", tableName,
                  schema.info.dbName);
}

}  // namespace brinehold
