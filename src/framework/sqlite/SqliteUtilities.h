#pragma once

#include <filesystem>
#include <string>

namespace brinehold {

struct SqliteDatabaseInfo;

/// Names and removes database files.
namespace SqliteUtilities {

std::string GetConnectionString(const SqliteDatabaseInfo& info);
std::filesystem::path GetPathToDatabaseFile(const std::string& dbName);
void DeleteDatabaseFile(const std::string& dbName);
void DeleteDatabaseFile(const SqliteDatabaseInfo& info);
std::string GetSqliteVersion();

}  // namespace SqliteUtilities
}  // namespace brinehold
