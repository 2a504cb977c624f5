/*
 * Decides where the save database lives, copies early saves into the internal folder, and backs
 * up, restores, moves aside or deletes the save. `BuildDatabasePath` stays with the data folder
 * while the migrated flag is unset and a database still lies there; otherwise it goes by
 * `TryGetInternalStoragePath`. The backup sits in the data folder before and after migration. Two
 * things carry state between calls: the cached internal folder in the object, and the flag in the
 * preferences, which `MigrateDatabase` sets as its last step.
 */
#include "data/store/SaveFiles.h"

#include <system_error>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/GeneralValues.h"
#include "platform/async/Time.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sqlite.h"

namespace brinehold {
namespace {

namespace fs = std::filesystem;

constexpr char InternalFolder[] = "internal";
constexpr char DumpFile[] = "Dump";

std::string FileNameOf(const std::string& id) {
    return id + ".db";
}

fs::path BackupPath() {
    return SaveFiles::GetPersistentDataPath(FileNameOf(SaveFiles::BACKUP_DB_ID));
}

// Whether the key exists is what counts; its value is not read.
bool HasMigrated() {
    return Preferences::HasKey(SaveFiles::ANDROID_SAVE_FILE_MIGRATED);
}

void CopyIfPresent(const fs::path& from, const fs::path& to,
                   void (*copy)(const fs::path&, const fs::path&) = Files::Copy) {
    // The two paths are the same when the internal folder could not be had and the data folder
    // stands in for it. The file is then already where it belongs.
    if (from != to && Files::Exists(from)) {
        copy(from, to);
    }
}

/// The files that SQLite may keep beside a database while it writes.
constexpr const char* JournalSuffixes[] = {"-journal", "-wal", "-shm"};

/// A journal left beside a file that is moved away would otherwise be played into the file that takes its place.
fs::path MoveAsideWithJournal(const fs::path& file, const std::string& id) {
    // The name has a resolution of one second. A second file moved aside within the same second
    // gets "_2" after the time, the next one "_3".
    const std::string name = Format("{0}_damaged_{1:yyyyMMdd_HHmmss}", id, Time::UtcNow());
    fs::path aside = file.parent_path() / FileNameOf(name);
    for (int copy = 2; Files::Exists(aside); ++copy) {
        aside = file.parent_path() / FileNameOf(Format("{0}_{1}", name, copy));
    }
    // The journals go first, so at no point is the database gone while a journal still waits under
    // the old name. They keep their suffix behind the new name, because SQLite finds a journal by
    // the database's full file name.
    for (const char* suffix : JournalSuffixes) {
        if (const fs::path journal = file.string() + suffix; Files::Exists(journal)) {
            Files::Move(journal, aside.string() + suffix);
        }
    }
    Files::Move(file, aside);
    return aside;
}

void ReportInternalStorageFailure(const std::string& id, const std::string& message) {
    AnalyticTracker::SendGenericErrorEvent(id, message, std::string());
    ErrorReporting::RecordException(id, message);
    Log::Error("Exception while getting internal storage path");
}

}  // namespace

bool SaveFiles::TryGetInternalStoragePath(fs::path& path) {
    try {
        // The member is set only once the folder has been made, so a failure leaves it empty and
        // the next call tries again.
        if (internalStoragePath.empty()) {
            const fs::path folder = DataFolder::File(InternalFolder);
            Files::MakeFolders(folder);
            internalStoragePath = folder;
        }
        path = internalStoragePath;
        return true;
    } catch (const IoError& error) {
        // After migration the save is in the folder that just failed, so falling back to the data
        // folder would find no current save there. Before migration the data folder is still where
        // an early save lies.
        if (HasMigrated()) {
            ReportInternalStorageFailure(
                "migrated_user_get_internal_storage_fail",
                Format("Failed to get android native internals storage. Exception message: {0}", error.what()));
            throw;
        }
        ReportInternalStorageFailure(
            "non_migrated_user_get_internal_storage_fail",
            Format("Failed to get android native internals storage, will continue with "
                   "persistentDataPath and try again on the next session. Exception message: {0}",
                   error.what()));
        path = DataFolder::Path();
        return false;
    }
}

fs::path SaveFiles::GetInternalStoragePath(std::string_view fileName) {
    fs::path folder;
    TryGetInternalStoragePath(folder);
    return folder / fileName;
}

fs::path SaveFiles::GetPersistentDataPath(std::string_view fileName) {
    return DataFolder::File(fileName);
}

// With the flag unset and "bh_db.db" in the data folder, the id "bh_db" gives that file. Once the
// flag is set the same call gives the file in the internal folder, even though the old one is
// still there. A new player has no old file and gets the internal folder at once.
fs::path SaveFiles::BuildDatabasePath(const std::string& id) {
    const fs::path unmoved = GetPersistentDataPath(FileNameOf(id));
    if (!HasMigrated() && Files::Exists(unmoved)) {
        return unmoved;
    }
    const fs::path path = GetInternalStoragePath(FileNameOf(id));
    Files::MakeFolders(path.parent_path());
    return path;
}

// The first path is empty if nothing has asked for the internal folder yet.
void SaveFiles::TrackStoragePaths() const {
    AnalyticTracker::SendUserSettingsEvent(internalStoragePath.string(), DataFolder::Path().string());
}

void SaveFiles::MigrateDatabase() {
    fs::path folder;
    // The flag stays unset here, so a later call can still migrate.
    if (!TryGetInternalStoragePath(folder)) {
        return;
    }
    if (!Files::Exists(folder / FileNameOf(DB_ID))) {
        // The database goes last: its presence says that the move is complete.
        const std::string names[] = {FileNameOf(BACKUP_DB_ID), DumpFile, Constants::PATH_VERSION_LOG,
                                     FileNameOf(DB_ID)};
        for (const std::string& name : names) {
            // The files are copied, not moved. A copy that throws leaves the flag unset, and
            // `BuildDatabasePath` goes on giving the old database.
            CopyIfPresent(GetPersistentDataPath(name), folder / name);
        }
    }
    // Also set when there was nothing to copy. From here on the data folder is no longer searched
    // for the save, and losing the internal folder becomes an error.
    Preferences::SetInt(ANDROID_SAVE_FILE_MIGRATED, 1);
}

bool SaveFiles::HasBackup() {
    return Files::Exists(BackupPath());
}

void SaveFiles::BackupDatabase(const Files::Approval& approve) {
    const fs::path database = BuildDatabasePath(DB_ID);
    // Without a save the old backup is left as it is.
    if (!Files::Exists(database)) {
        return;
    }
    // SQLite has made the save itself safe on the disk before this, and a crash cannot leave a copy half written, so
    // waiting for the disk at every save would buy little.
    Files::CopyUnsyncedOnceApproved(database, BackupPath(), approve);
    // The version log follows the database, so that `RestoreBackup` can bring both back.
    CopyIfPresent(GetInternalStoragePath(Constants::PATH_VERSION_LOG),
                  GetPersistentDataPath(Constants::PATH_VERSION_LOG), Files::CopyUnsynced);
    Log::Info(Format("[sqlite-engine] Backed up player data to save file: {0}", BackupPath().string()));
}

void SaveFiles::KeepBackupAside() {
    const fs::path kept =
        GetPersistentDataPath(FileNameOf(Format("{0}_{1:yyyyMMdd_HHmmss}", BACKUP_DB_ID, Time::UtcNow())));
    Files::Copy(BackupPath(), kept);
    Log::Warning(Format("[sqlite-engine] The save is empty. Its last backup is kept as {0}", kept.string()));
}

void SaveFiles::RestoreBackup() {
    const fs::path database = BuildDatabasePath(DB_ID);
    // The backup is copied, so it is still there after a restore.
    Files::Copy(BackupPath(), database);
    CopyIfPresent(GetPersistentDataPath(Constants::PATH_VERSION_LOG),
                  GetInternalStoragePath(Constants::PATH_VERSION_LOG));
    Log::Info(Format("[sqlite-engine] Loaded backed up player data to save file: {0}", database.string()));
}

std::optional<std::string> SaveFiles::FindBackupDamage() {
    const fs::path backup = BackupPath();
    if (!Files::Exists(backup)) {
        return "there is no backup";
    }
    try {
        // The connection is a temporary and is gone at the end of this statement, before a caller
        // may move the file. Errors other than `Damaged` are not taken as a verdict on the backup
        // and pass through to the caller.
        Sqlite::Connection(backup).CheckIntegrity();
    } catch (const Sqlite::Damaged& error) {
        return error.what();
    }
    return std::nullopt;
}

fs::path SaveFiles::KeepSaveAside() {
    return MoveAsideWithJournal(BuildDatabasePath(DB_ID), DB_ID);
}

void SaveFiles::DeleteSave() {
    const fs::path save = BuildDatabasePath(DB_ID);
    // The journals are deleted before the database, so that an interruption does not leave one
    // behind for a new database of the same name.
    for (const char* suffix : JournalSuffixes) {
        Files::Delete(save.string() + suffix);
    }
    Files::Delete(save);
}

fs::path SaveFiles::KeepBackupAsideAsDamaged() {
    return MoveAsideWithJournal(BackupPath(), BACKUP_DB_ID);
}

void SaveFiles::DeleteAll() {
    fs::path internalFolder;
    // Without an internal folder this gives the data folder, which is then gone through twice; the
    // second pass finds nothing left to delete.
    TryGetInternalStoragePath(internalFolder);
    for (const fs::path& folder : {internalFolder, DataFolder::Path()}) {
        std::error_code noSuchFolder;
        // The names are gathered before anything is deleted, because a directory iterator makes no
        // promise about entries that change under it. A folder that cannot be opened gives an
        // empty list.
        const std::vector<fs::path> paths(fs::directory_iterator(folder, noSuchFolder), {});
        for (const fs::path& path : paths) {
            // The prefix also covers SQLite's journals and the backups that were kept aside.
            const std::string name = path.filename().string();
            if (name.starts_with(DB_ID) || name == DumpFile || name == Constants::PATH_VERSION_LOG) {
                Files::Delete(path);
            }
        }
    }
}

}  // namespace brinehold
