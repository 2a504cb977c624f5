#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/device/Files.h"

namespace brinehold {

/// Neither the save nor its backup can be read. Both have been kept aside, and the next start begins a new game.
class DamagedSaveError : public IoError {
public:
    using IoError::IoError;
};

/// Where the save lives. The database is in the internal folder, inside the data folder; its backup, and the saves of
/// early builds, are in the data folder itself.
class SaveFiles {
public:
    static constexpr char DB_ID[] = "bh_db";
    static constexpr char BACKUP_DB_ID[] = "bh_db_backup";
    static constexpr char ANDROID_SAVE_FILE_MIGRATED[] = "android_save_file_migrated";

    /// Gives the data folder and false when the internal folder cannot be had. Once the save has moved there that
    /// throws instead, because going on would start an empty game.
    bool TryGetInternalStoragePath(std::filesystem::path& path);
    std::filesystem::path GetInternalStoragePath(std::string_view fileName);
    static std::filesystem::path GetPersistentDataPath(std::string_view fileName);
    std::filesystem::path BuildDatabasePath(const std::string& id);
    void TrackStoragePaths() const;

    /// Brings the files of an early build into the internal folder, unless that already has a database.
    void MigrateDatabase();

    static bool HasBackup();
    /// Copies the save over the backup once `approve` has passed the copy. Throws `IoError`, or what `approve` throws,
    /// and then leaves the old backup whole.
    void BackupDatabase(const Files::Approval& approve = {});
    /// Copies the backup to a dated name that no later backup overwrites.
    static void KeepBackupAside();
    /// The database must be closed.
    void RestoreBackup();
    /// What is wrong with the backup, or nothing when it passes SQLite's check. A missing backup is wrong too.
    static std::optional<std::string> FindBackupDamage();
    /// Moves the save with its journal to a dated name beside it, which nothing writes to again, and gives that name.
    /// The database must be closed.
    std::filesystem::path KeepSaveAside();
    /// Deletes the save and its journal. The database must be closed.
    void DeleteSave();
    /// The same as `KeepSaveAside` for the backup.
    static std::filesystem::path KeepBackupAsideAsDamaged();
    /// Deletes every copy of the save, in both folders. The database must be closed.
    void DeleteAll();

private:
    std::filesystem::path internalStoragePath;
};

}  // namespace brinehold
