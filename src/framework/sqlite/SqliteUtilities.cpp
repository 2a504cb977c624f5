#include "framework/sqlite/SqliteUtilities.h"

#include "framework/sqlite/SqliteSchema.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Sqlite.h"

namespace brinehold::SqliteUtilities {

std::string GetConnectionString(const SqliteDatabaseInfo& info) {
    return "URI=file:" + info.dbPath.string();
}

std::filesystem::path GetPathToDatabaseFile(const std::string& dbName) {
    return DataFolder::File(dbName + ".db");
}

void DeleteDatabaseFile(const std::string& dbName) {
    DeleteDatabaseFile(SqliteDatabaseInfo::FromName(dbName));
}

void DeleteDatabaseFile(const SqliteDatabaseInfo& info) {
    if (Files::Delete(info.dbPath)) {
        Log::Warning("[SQLITE] deleted database file: " + info.dbPath.string());
    } else {
        Log::Info("[SQLITE] database file does not exist: " + info.dbPath.string());
    }
}

std::string GetSqliteVersion() {
    return Sqlite::LibraryVersion();
}

}  // namespace brinehold::SqliteUtilities
