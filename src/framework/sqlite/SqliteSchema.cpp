#include "framework/sqlite/SqliteSchema.h"

#include "framework/sqlite/SqliteUtilities.h"
#include "platform/core/Lists.h"

namespace brinehold {

SqliteTable::SqliteTable(std::string name, std::string keyName, SqliteFieldType keyType)
    : name(std::move(name)), primaryKey(std::move(keyName), keyType), fields{primaryKey} {}

void SqliteTable::AddField(const std::string& fieldName, SqliteFieldType fieldType, bool isNullable) {
    fields.emplace_back(fieldName, fieldType);
    if (isNullable) {
        nullables.push_back(fieldName);
    }
}

const SqliteField* SqliteTable::GetField(std::string_view fieldName) const {
    return Lists::TryFind(fields, [&](const SqliteField& field) { return field.name == fieldName; });
}

std::string SqliteTable::GetCreateCommand() const {
    std::string command = "CREATE TABLE IF NOT EXISTS ";
    command += Format("'{0}' ('{1}' {2} PRIMARY KEY", name, primaryKey.name, primaryKey.sqliteNativeType());
    for (const SqliteField& field : fields) {
        if (field.name != primaryKey.name) {
            const char* nullability = Lists::Contains(nullables, field.name) ? "NULL" : "NOT NULL";
            command += Format(", '{0}' {1} {2}", field.name, field.sqliteNativeType(), nullability);
        }
    }
    return command + ");";
}

std::optional<std::string> SqliteTable::ValidateSchema(const SqliteRow& validateFields) const {
    for (const SqliteField& given : validateFields) {
        if (given.name.empty()) {
            return Format("[SQLITE] schema validation failed in table {0}", name);
        }
        const SqliteField* column = GetField(given.name);
        if (!column) {
            return Format("[SQLITE] schema validation failed in table {0}: field {1} not found", name, given.name);
        }
        if (given.type != column->type) {
            return Format("[SQLITE] type {0} for field {1} in table {2} does not match expected type {3}", given.type,
                          given.name, name, column->type);
        }
    }
    return std::nullopt;
}

std::optional<std::string> SqliteTable::ValidatePrimaryKey(const SqliteField& index) const {
    if (index.name != primaryKey.name) {
        return Format("[SQLITE] schema validation failed in table {0}: index {1} does not match primary key {2}", name,
                      index.name, primaryKey.name);
    }
    if (index.type != primaryKey.type) {
        return Format(
            "[SQLITE] schema validation failed in table {0}: index type {1} does not match primary key type {2}", name,
            index.type, primaryKey.type);
    }
    return std::nullopt;
}

SqliteDatabaseInfo SqliteDatabaseInfo::FromPath(const std::filesystem::path& path) {
    return {path, path.stem().string()};
}

SqliteDatabaseInfo SqliteDatabaseInfo::FromName(const std::string& name) {
    return {SqliteUtilities::GetPathToDatabaseFile(name), name};
}

SqliteSchema::SqliteSchema(const std::string& dbName, std::optional<SqliteTable> table)
    : SqliteSchema(SqliteDatabaseInfo::FromName(dbName), std::move(table)) {}

SqliteSchema::SqliteSchema(SqliteDatabaseInfo info, std::optional<SqliteTable> table) : info(std::move(info)) {
    if (table) {
        AddTable(std::move(*table));
    }
}

void SqliteSchema::AddTable(SqliteTable table) {
    tables.push_back(std::move(table));
}

const SqliteTable* SqliteSchema::GetTable(std::string_view tableName) const {
    return Lists::TryFind(tables, [&](const SqliteTable& table) { return table.name == tableName; });
}

std::vector<std::string> SqliteSchema::GetCreateCommands() const {
    return Lists::Select(tables, &SqliteTable::GetCreateCommand);
}

}  // namespace brinehold
