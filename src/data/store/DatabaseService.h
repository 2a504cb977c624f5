#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/store/DBData.h"
#include "data/store/SaveFiles.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CloudSystem;
class GUIService;
class RuntimeProgressionDataService;
class SqliteDatabase;

/// The game's key-value store: the player's records and flags, and the static tables. An entry lives in memory only or
/// is persisted, and a persisted one reaches the SQLite save when the store is flushed. Records are held as `Ref`s, so
/// every reader gets the same object and a flush writes what was changed in place.
///
/// It belongs to the main thread, except that the data loader's worker may `Set` without a flush.
class DatabaseService {
public:
    using Entries = OrderedMap<std::string, Ref<DBData>>;

    /// Key to the JSON of its entry.
    using Texts = OrderedMap<std::string, std::string>;

    /// The store at one moment, in the file and in memory.
    struct Snapshot {
        Texts rows;
        OrderedMap<std::string, DBData> entries;
        std::vector<std::string> stagedKeys;
        std::vector<std::string> runtimeKeys;
    };

    static constexpr char DB_TABLE_NAME[] = "storage";
    static constexpr char DB_PRIMARY_KEY[] = "file";
    static constexpr char DB_DATA_FIELD[] = "data";

    DatabaseService();
    ~DatabaseService();

    /// Opens the save and reads it, forgetting whatever was set before. Until then the store has no file to write to.
    /// A save that cannot be read throws and leaves the store disabled, here and in `ReloadDatabase`.
    ///
    /// A save that SQLite cannot read whole, or with a row that is not an entry, is kept aside and its backup takes its
    /// place, if the backup passes SQLite's check; `RestoredFromBackup` then tells. Otherwise both are kept aside and
    /// `DamagedSaveError` is thrown, so that the start can say so; the next start begins a new game.
    void Initialize();
    /// The last `Initialize` or `ReloadDatabase` put the backup in place of a damaged save.
    bool RestoredFromBackup() const { return restoredFromBackup; }
    /// Opens the save again and reads it, as `Initialize` does, with the same fallback to its backup.
    void ReloadDatabase();
    void ReconnectDatabase();
    void EnableDatabase();
    /// Makes every set, clear and flush do nothing.
    void DisableDatabase();

    void Set(const std::string& key, StoredValue value, bool persist = false, bool flush = false);
    /// Persists the entry and has every later flush write it, also after a restart.
    void SetRuntimePersistData(const std::string& key, StoredValue value, bool flush = false);

    bool HasKey(const std::string& key) const;

    /// The entry holds the T from now on. Throws `JsonError` when its value does not read as one.
    template <class T>
    T Get(const std::string& key, std::type_identity_t<T> defaultValue = T()) {
        const std::lock_guard lock(access);
        const Ref<DBData> entry = database.GetOr(key);
        if (!entry) {
            return defaultValue;
        }
        if (const T* typed = entry->value.TryGet<T>(); typed && !std::same_as<T, JsonValue>) {
            return *typed;
        }
        T value = entry->value.IsNull() ? defaultValue : entry->value.As<T>(key);
        entry->value = value;
        return value;
    }

    /// The value if it already is a T, as a table's root always is. It compiles no JSON code for the type.
    template <class T>
    T GetTyped(const std::string& key) const {
        const std::lock_guard lock(access);
        const Ref<DBData> entry = database.GetOr(key);
        const T* typed = entry ? entry->value.TryGet<T>() : nullptr;
        return typed ? *typed : T();
    }

    /// The first value that already is a T and matches.
    template <class T, std::predicate<const T&> Predicate>
    T Get(Predicate predicate, std::type_identity_t<T> defaultValue = T()) const {
        for (const auto& [key, value] : ValuesStartingWith("")) {
            const T* typed = value.template TryGet<T>();
            if (typed && predicate(*typed)) {
                return *typed;
            }
        }
        return defaultValue;
    }

    /// Entries that nobody has asked for by type yet come as copies, and changes to those are not saved.
    template <class T>
    std::vector<T> GetAll(std::string_view keyStartsWith) const {
        std::vector<T> all;
        for (const auto& [key, value] : ValuesStartingWith(keyStartsWith)) {
            all.push_back(value.template As<T>(key));
        }
        return all;
    }

    /// The JSON of the whole entry, or "{}".
    std::string GetJsonValue(const std::string& key) const;
    /// The JSON of the entry as it was stored, or "{}". A record that a reader has turned into its type fills in
    /// defaults for the fields that its text lacked, so for such an entry, unless it was set again since the last
    /// flush, this is the row of the save file. It tells an absent field from an empty one.
    std::string GetStoredJsonValue(const std::string& key) const;
    Entries GetAllPersistData() const;

    /// Writes every entry that was persisted during this run or is marked runtime, then copies the backup.
    void Flush(bool saveToCloud = false);
    /// The same for the listed keys only.
    void FlushKeys(std::vector<std::string> keys, bool saveToCloud = false);

    /// Clearing deletes the rows at once.
    void Clear(const std::string& key, bool saveToCloud = false);
    void ClearKeys(const std::vector<std::string>& keys, bool saveToCloud = false);
    void ClearAll(bool saveToCloud = false);
    /// Clears the entries that a full flush would write.
    void ClearAllPersisted(bool saveToCloud = false);

    /// Makes the save hold exactly these entries, in one step; the entries in memory stay until `ReloadDatabase`.
    /// False, with the old save intact, when the store is disabled or the write fails.
    bool SetPersistData(Entries persistData);

    Snapshot TakeSnapshot() const;
    /// Undoes everything since the snapshot. Saved records come back as new objects, so clear the caches afterwards.
    void RestoreSnapshot(const Snapshot& snapshot);

    /// From `HoldBackup` to `ReleaseBackup` a write that works leaves the backup as it was; the next one after it
    /// copies the save again. A start holds it from opening the save until its first level has loaded, since some
    /// records are read only then, and a save that they refuse must not replace the last good copy.
    void HoldBackup();
    void ReleaseBackup();

    /// Puts the backup in place of the save, forgets the preferences and quits. Does nothing without a backup.
    void LoadDatabaseBackup();
    /// Closes the save and deletes it with its backups and logs. The entries in memory stay, but reach no file again.
    void DeleteFiles();

    bool TryGetInternalStoragePath(std::filesystem::path& path) { return files.TryGetInternalStoragePath(path); }
    std::filesystem::path GetInternalStoragePath(std::string_view name) { return files.GetInternalStoragePath(name); }
    std::filesystem::path GetPersistentDataPath(std::string_view name) { return files.GetPersistentDataPath(name); }
    std::filesystem::path BuildDatabasePath(const std::string& id) { return files.BuildDatabasePath(id); }
    void TrackStoragePaths() const { files.TrackStoragePaths(); }

private:
    void ReadApplicationConfig();
    void ConnectDatabase();
    /// Connects, checks the file and loads its rows; returns their number.
    std::size_t OpenSave();
    std::size_t OpenSaveOrBackup();
    void ForgetLoadedRows();
    void ReportRestoredSave(const std::string& damage, const std::filesystem::path& aside);
    [[noreturn]] void KeepBothAside(const std::string& damage, const std::string& backupDamage,
                                    const std::filesystem::path& saveAside);
    Texts ReadRows() const;
    /// Returns the number of rows.
    std::size_t TryLoadDatabase();
    std::vector<std::pair<std::string, StoredValue>> ValuesStartingWith(std::string_view prefix) const;

    bool CanFlush() const;
    const Entries& GetPersistData();
    Texts TextsOfWriteSet();
    void UpdateLastTimeSaved();
    void ReplaceRowsInTable(const Texts& texts);
    /// Keeps the hashes of the rows that a write has put in the file. A write of the whole table forgets the others.
    void NoteRowsWritten(const Texts& texts, bool wholeTable);
    /// Makes the backup after a write that worked, and tells the player of one that did not. A save that does not read
    /// back whole, as the start reads it, never replaces the backup.
    bool FinishWrite(int rowsWritten);
    /// Throws what opening the copy as the save would: `Sqlite::Failure` or `JsonError`.
    void CheckCopyOfSave(const std::filesystem::path& copy) const;
    void ReportSaveFailure();
    void Remove(const std::string& key);

    SaveFiles files;
    std::unique_ptr<SqliteDatabase> sqlDatabase;
    Entries database;
    /// Persisted since the last flush.
    Entries stagedPersistData;
    /// Written by every full flush.
    Entries runtimePersistData;
    /// The hash of each row's text as this run last wrote it, or read and parsed it.
    std::unordered_map<std::string, std::size_t> rowHashes;
    bool databaseDisabled = false;
    bool backupHeld = false;
    bool restoredFromBackup = false;
    mutable std::recursive_mutex access;

    Injected<CloudSystem> cloudSystem;
    Injected<GUIService> guiService;
    Injected<RuntimeProgressionDataService> progressionService;
};

}  // namespace brinehold
