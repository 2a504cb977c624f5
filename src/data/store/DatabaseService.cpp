/*
 * Keeps the entries in memory and moves them to and from one SQLite table, in which a row holds a
 * key and the JSON of its entry. Loading parses the rows into `database`; setting a value changes
 * the entry there and may stage it; a flush dates the save, merges the staged entries into the
 * runtime set and writes the JSON of that set. After a write that worked, the backup is replaced,
 * provided that a copy of the file reads back whole. A damaged save gives way to its backup on
 * opening, and when neither reads, the store ends up disabled. The lock is recursive because
 * locked methods call one another.
 */
#include "data/store/DatabaseService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/utils/AssetUtils.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "framework/sqlite/SqliteDatabase.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sqlite.h"
#include "platform/json/JsonValue.h"
#include "platform/widgets/Localization.h"
#include "server/cloud/CloudSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"

namespace brinehold {
namespace {

SqliteField KeyField(const std::string& key) {
    return {DatabaseService::DB_PRIMARY_KEY, SqliteFieldType::String, key};
}

std::vector<SqliteRow> ToRows(const OrderedMap<std::string, std::string>& texts) {
    std::vector<SqliteRow> rows;
    for (const auto& [key, json] : texts) {
        rows.push_back({KeyField(key), SqliteField(DatabaseService::DB_DATA_FIELD, SqliteFieldType::String, json)});
    }
    return rows;
}

// The hashes stay in memory and are compared within one run, so it does not matter that
// `std::hash` may give other values in another process.
std::size_t HashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

void ReportUnreadableCopy(const std::string& damage) {
    // The next start finds the damage in the save and puts the backup in its place.
    const std::string message = Format("The save is not backed up, since a copy of it does not read: {0}", damage);
    Log::Error("[sqlite-engine] " + message);
    AnalyticTracker::SendGenericErrorEvent("database_damaged", message, std::vector<std::string>());
}

}  // namespace

DatabaseService::DatabaseService() = default;

DatabaseService::~DatabaseService() = default;

void DatabaseService::Initialize() {
    const std::lock_guard lock(access);
    sqlDatabase.reset();
    database.clear();
    stagedPersistData.clear();
    runtimePersistData.clear();
    // This has to come before `ReadApplicationConfig`, whose `Set` does nothing on a disabled
    // store.
    databaseDisabled = false;
    restoredFromBackup = false;
    try {
        files.MigrateDatabase();
        ReadApplicationConfig();
        // An empty save beside a backup was lost or cut short, and the first flush would replace that backup too.
        if (OpenSaveOrBackup() == 0 && SaveFiles::HasBackup()) {
            SaveFiles::KeepBackupAside();
        }
    } catch (...) {
        // With the flag set, `CanFlush` is false, so a flush by a caller that carries on after the
        // exception does not write over the files.
        databaseDisabled = true;
        throw;
    }
}

std::size_t DatabaseService::OpenSave() {
    ConnectDatabase();
    sqlDatabase->Connection()->CheckIntegrity();
    return TryLoadDatabase();
}

// Only damage leads to the backup. An `IoError` from `ConnectDatabase`, which says nothing about
// the content of the save, passes through and leaves both files where they are.
std::size_t DatabaseService::OpenSaveOrBackup() {
    std::string damage;
    try {
        return OpenSave();
    } catch (const Sqlite::Damaged& error) {
        damage = error.what();
    } catch (const JsonError& error) {
        damage = error.what();
    }
    // The failed attempt may have loaded some rows before it met the bad one, and its connection
    // must be closed before the file is moved.
    ForgetLoadedRows();
    // `KeepBothAside` does not return, so below this block the backup has passed the check. The
    // save is moved aside while the arguments are evaluated, before the message is built.
    if (const std::optional<std::string> found = SaveFiles::FindBackupDamage()) {
        KeepBothAside(damage, *found, files.KeepSaveAside());
    }
    const std::filesystem::path aside = files.KeepSaveAside();
    files.RestoreBackup();
    std::string backupDamage;
    // `OpenSave` also parses the rows, so a backup that passed the check above can still fail here
    // with a `JsonError`.
    try {
        const std::size_t rows = OpenSave();
        ReportRestoredSave(damage, aside);
        return rows;
    } catch (const Sqlite::Damaged& error) {
        backupDamage = error.what();
    } catch (const JsonError& error) {
        backupDamage = error.what();
    }
    // What took the save's place is a copy of the backup, which is kept aside below.
    ForgetLoadedRows();
    files.DeleteSave();
    KeepBothAside(damage, backupDamage, aside);
}

// Closes the connection first, so that callers can move or delete the file, and ends by setting
// the application config again, since clearing `database` drops that too.
void DatabaseService::ForgetLoadedRows() {
    sqlDatabase.reset();
    database.clear();
    rowHashes.clear();
    stagedPersistData.clear();
    runtimePersistData.clear();
    ReadApplicationConfig();
}

// Called only once the backup has loaded, so the flag is not set for a backup that turned out to
// be unreadable as well.
void DatabaseService::ReportRestoredSave(const std::string& damage, const std::filesystem::path& aside) {
    restoredFromBackup = true;
    const std::string message = Format(
        "The save could not be read ({0}). It is kept as {1}, and its backup took its place.", damage, aside.string());
    // Analytics has not started this early, so only the error report tells.
    Log::Error("[sqlite-engine] " + message);
    ErrorReporting::RecordException("database_restored_from_backup", message);
}

// The caller has already moved the save; only the backup is moved here, if there is one, and the
// message names just the files that were kept. The exception reaches `Initialize` or
// `ReloadDatabase`, which disables the store.
void DatabaseService::KeepBothAside(const std::string& damage, const std::string& backupDamage,
                                    const std::filesystem::path& saveAside) {
    std::string kept = saveAside.string();
    if (SaveFiles::HasBackup()) {
        kept += " and " + SaveFiles::KeepBackupAsideAsDamaged().string();
    }
    const std::string message =
        Format("Neither the save ({0}) nor its backup ({1}) can be read. Kept as {2}.", damage, backupDamage, kept);
    Log::Error("[sqlite-engine] " + message);
    throw DamagedSaveError(message);
}

void DatabaseService::ReloadDatabase() {
    const std::lock_guard lock(access);
    // The save may have come apart during play, so it is opened and checked again as at the start, and a damaged one
    // gives way to its backup or is said to be damaged.
    sqlDatabase.reset();
    database.clear();
    restoredFromBackup = false;
    try {
        ReadApplicationConfig();
        OpenSaveOrBackup();
    } catch (...) {
        databaseDisabled = true;
        throw;
    }
}

// The old connection closes only once the new one is open, so a failure does not end all saving.
void DatabaseService::ReconnectDatabase() {
    ConnectDatabase();
}

// Clears the flag and opens nothing: a flush also needs a connection, which `CanFlush` checks
// separately.
void DatabaseService::EnableDatabase() {
    const std::lock_guard lock(access);
    databaseDisabled = false;
}

// Reading goes on as before, since the getters do not look at the flag.
void DatabaseService::DisableDatabase() {
    const std::lock_guard lock(access);
    databaseDisabled = true;
}

// The config is set without `persist`, so this call does not stage it for the save.
void DatabaseService::ReadApplicationConfig() {
    Set(Constants::DB_KEY_APP_CONFIG,
        Utils::LoadJsonAddressableSync<Ref<ApplicationConfig>>(Constants::PATH_APP_CONFIG));
}

void DatabaseService::ConnectDatabase() {
    SqliteTable table(DB_TABLE_NAME, DB_PRIMARY_KEY, SqliteFieldType::String);
    table.AddField(DB_DATA_FIELD, SqliteFieldType::String, false);
    const auto info = SqliteDatabaseInfo::FromPath(files.BuildDatabasePath(SaveFiles::DB_ID));
    try {
        // The new connection is complete before the assignment destroys the old one. When the
        // constructor throws, `sqlDatabase` is still what it was.
        sqlDatabase = std::make_unique<SqliteDatabase>(SqliteSchema(info, table));
    } catch (const Sqlite::Damaged&) {
        // Damage keeps its own type because `OpenSaveOrBackup` catches it to turn to the backup.
        // Other failures become an `IoError`, which it lets pass.
        throw;
    } catch (const Sqlite::Failure& error) {
        const std::string message = Format("Failed to open database. {0}: {1}", info.dbPath.string(), error.what());
        Log::Error(message);
        throw IoError(message);
    }
}

// Without a connection the map is empty, which lets `TakeSnapshot` and `GetStoredJsonValue` run on
// a store that has no file open.
DatabaseService::Texts DatabaseService::ReadRows() const {
    Texts rows;
    if (const auto result = sqlDatabase ? sqlDatabase->Query(SqliteQuery(DB_TABLE_NAME)) : std::nullopt) {
        for (const SqliteQueryResultRow& row : result->rows) {
            rows[row.ValueOf(DB_PRIMARY_KEY).ToString()] = row.ValueOf(DB_DATA_FIELD).ToString();
        }
    }
    return rows;
}

// Does not clear `database`, so what was set before the load, such as the application config,
// stays unless the save has a row with the same key.
std::size_t DatabaseService::TryLoadDatabase() {
    stagedPersistData.clear();
    runtimePersistData.clear();
    rowHashes.clear();
    const Texts rows = ReadRows();
    for (const auto& [key, json] : rows) {
        // Parsing comes before the hash is noted, so a text that throws leaves no hash that would
        // mark it as readable.
        const Ref<DBData> entry = DBData::Parse(json, key);
        rowHashes[key] = HashOf(json);
        database[key] = entry;
        // Just the entries marked runtime go back into the write set. Another persisted entry is
        // written again only after it has been set in this run.
        if (entry->runtime) {
            runtimePersistData[key] = entry;
        }
    }
    // Counts the rows, not `database`, which already holds the config: an empty save must give 0
    // for `Initialize` to notice it.
    return rows.size();
}

void DatabaseService::Set(const std::string& key, StoredValue value, bool persist, bool flush) {
    const std::lock_guard lock(access);
    if (databaseDisabled) {
        return;
    }
    // An existing entry is changed, not replaced, because the write sets refer to the same object
    // and a flush writes what they refer to. A null value still leaves the key in place, so
    // `HasKey` is true for it.
    Ref<DBData>& entry = database[key];
    if (!entry) {
        entry = MakeRef<DBData>();
    }
    entry->value = std::move(value);
    entry->persist = persist;
    if (persist) {
        stagedPersistData.try_emplace(key, entry);
    } else {
        stagedPersistData.erase(key);
    }
    if (flush) {
        Flush(false);
    }
}

void DatabaseService::SetRuntimePersistData(const std::string& key, StoredValue value, bool flush) {
    const std::lock_guard lock(access);
    // The flush waits until the entry is marked below. A flush from within this call would write
    // the row without its runtime mark, and the next start would not put it back into the write
    // set.
    Set(key, std::move(value), true, false);
    // `Set` adds nothing while the store is disabled, so there may be no entry.
    const Ref<DBData> entry = database.GetOr(key);
    if (entry && !runtimePersistData.contains(key)) {
        entry->persist = true;
        entry->runtime = true;
        runtimePersistData[key] = entry;
    }
    if (flush) {
        Flush(false);
    }
}

bool DatabaseService::HasKey(const std::string& key) const {
    const std::lock_guard lock(access);
    return database.contains(key);
}

// Returns copies, so that `GetAll` and the `Get` with a predicate can work on the values after the
// lock is released. An empty prefix matches every key, and keys whose value is null are left out.
std::vector<std::pair<std::string, StoredValue>> DatabaseService::ValuesStartingWith(std::string_view prefix) const {
    const std::lock_guard lock(access);
    std::vector<std::pair<std::string, StoredValue>> values;
    for (const auto& [key, entry] : database) {
        if (key.starts_with(prefix) && !entry->value.IsNull()) {
            values.emplace_back(key, entry->value);
        }
    }
    return values;
}

std::string DatabaseService::GetJsonValue(const std::string& key) const {
    const std::lock_guard lock(access);
    const Ref<DBData> entry = database.GetOr(key);
    return entry ? entry->ToJson() : Constants::EMPTY_JSON_VALUE;
}

std::string DatabaseService::GetStoredJsonValue(const std::string& key) const {
    const std::lock_guard lock(access);
    const Ref<DBData> entry = database.GetOr(key);
    if (!entry) {
        return Constants::EMPTY_JSON_VALUE;
    }
    const bool asStored = entry->value.IsNull() || entry->value.TryGet<JsonValue>();
    // In these cases memory is the right source: the value is still in its stored form, or has no
    // row of its own, or is newer than its row.
    if (asStored || !entry->persist || stagedPersistData.contains(key)) {
        return entry->ToJson();
    }
    // This reads the whole table to find one row, so calling it for many keys is costly. The
    // entry's current JSON stands in when the row is missing.
    return ReadRows().GetOr(key, entry->ToJson());
}

// Goes by the `persist` flag and so covers persisted entries that were merely loaded, unlike
// `GetPersistData`. The map is new, but its entries are the store's own objects.
DatabaseService::Entries DatabaseService::GetAllPersistData() const {
    const std::lock_guard lock(access);
    Entries persisted;
    for (const auto& [key, entry] : database) {
        if (entry->persist) {
            persisted[key] = entry;
        }
    }
    return persisted;
}

void DatabaseService::Flush(bool saveToCloud) {
    const std::lock_guard lock(access);
    if (!CanFlush()) {
        return;
    }
    // Dating comes first because it stages the date and progress entries, which then go out with
    // this same write.
    UpdateLastTimeSaved();
    if (saveToCloud) {
        cloudSystem->SaveAllToCloud();
    }
    ReplaceRowsInTable(TextsOfWriteSet());
    // `GetPersistData` has already merged these into `runtimePersistData`, so nothing is lost even
    // when the write failed: the next full flush writes them again.
    stagedPersistData.clear();
}

void DatabaseService::FlushKeys(std::vector<std::string> keys, bool saveToCloud) {
    const std::lock_guard lock(access);
    if (!CanFlush() || keys.empty()) {
        return;
    }
    UpdateLastTimeSaved();
    keys.emplace_back(Constants::DB_KEY_LAST_TIME_SAVED);
    keys.emplace_back(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER);

    // Merges all staged entries into the runtime set, not just the listed ones. With A and B
    // staged, `FlushKeys({A})` writes A and the two keys added above, and B goes out with the next
    // full flush.
    const Entries& writeSet = GetPersistData();
    Texts texts;
    for (const std::string& key : keys) {
        // A listed key outside the write set, such as one that was loaded but not set in this run,
        // is skipped and its row stays as it is.
        if (const Ref<DBData> entry = writeSet.GetOr(key)) {
            texts[key] = entry->ToJson();
        }
    }
    if (saveToCloud) {
        cloudSystem->SaveToCloud(texts);
    }
    ReplaceRowsInTable(texts);
    for (const std::string& key : keys) {
        stagedPersistData.erase(key);
    }
}

bool DatabaseService::SetPersistData(Entries persistData) {
    const std::lock_guard lock(access);
    if (!CanFlush()) {
        return false;
    }
    if (const auto path = files.BuildDatabasePath(SaveFiles::DB_ID); !Files::Exists(path)) {
        ErrorReporting::RecordLog("Unable to find database at path: " + path.string());
    }
    ReadApplicationConfig();
    // Reconnecting comes before the write sets are exchanged, so a connection that cannot be
    // opened throws with nothing to put back.
    ReconnectDatabase();

    // With both sets swapped out, the write set consists of the given entries and the date entries
    // alone. After a success it stays that way, so a flush before `ReloadDatabase` does not bring
    // back the old save's entries.
    Entries oldStaged = std::exchange(stagedPersistData, std::move(persistData));
    Entries oldRuntime = std::exchange(runtimePersistData, {});
    const auto restoreWriteSet = [&] {
        stagedPersistData = std::move(oldStaged);
        runtimePersistData = std::move(oldRuntime);
    };
    int rowsWritten = SqliteDatabase::Failed;
    Texts texts;
    try {
        // Staging does not replace a key that is already there. When the given entries bring their
        // own date, theirs is written, not the one made here, unless they share the store's
        // object.
        UpdateLastTimeSaved();
        texts = TextsOfWriteSet();
        rowsWritten = sqlDatabase->ReplaceTableContents(DB_TABLE_NAME, ToRows(texts));
    } catch (...) {
        restoreWriteSet();
        throw;
    }
    stagedPersistData.clear();
    if (rowsWritten == SqliteDatabase::Failed) {
        // Otherwise the next flush would mix the two saves.
        restoreWriteSet();
    } else {
        NoteRowsWritten(texts, /*wholeTable=*/true);
        // Only a start on the new save shows that the game can read it; until then the backup keeps the old one.
        backupHeld = true;
    }
    // After a success the backup is held, so this returns true without copying. After a failure it
    // reports the failure and returns false.
    return FinishWrite(rowsWritten);
}

DatabaseService::Snapshot DatabaseService::TakeSnapshot() const {
    const std::lock_guard lock(access);
    // The file and the memory are recorded separately, since they differ by whatever has changed
    // since the last flush. The write sets need only their keys, because restoring makes new
    // objects.
    Snapshot snapshot{
        .rows = ReadRows(), .stagedKeys = stagedPersistData.Keys(), .runtimeKeys = runtimePersistData.Keys()};
    for (const auto& [key, entry] : database) {
        DBData& copy = snapshot.entries[key];
        copy = *entry;
        // Saved records are changed in place, so only their JSON keeps them as they are now. Tables never change.
        if (entry->persist) {
            copy.value = entry->value.ToJson();
        }
    }
    return snapshot;
}

void DatabaseService::RestoreSnapshot(const Snapshot& snapshot) {
    const std::lock_guard lock(access);
    database.clear();
    for (const auto& [key, entry] : snapshot.entries) {
        database[key] = MakeRef<DBData>(entry);
    }
    // The write sets must refer to the same objects as `database`: `Set` changes the entry found
    // there, while a flush writes the one in the write set. So the keys are looked up among the
    // entries just restored.
    const auto entriesOf = [this](const std::vector<std::string>& keys) {
        Entries entries;
        for (const std::string& key : keys) {
            if (const Ref<DBData> entry = database.GetOr(key)) {
                entries[key] = entry;
            }
        }
        return entries;
    };
    stagedPersistData = entriesOf(snapshot.stagedKeys);
    runtimePersistData = entriesOf(snapshot.runtimeKeys);
    if (sqlDatabase) {
        const int rowsWritten = sqlDatabase->ReplaceTableContents(DB_TABLE_NAME, ToRows(snapshot.rows));
        if (rowsWritten != SqliteDatabase::Failed) {
            NoteRowsWritten(snapshot.rows, /*wholeTable=*/true);
        }
        FinishWrite(rowsWritten);
    }
}

bool DatabaseService::CanFlush() const {
    return !databaseDisabled && sqlDatabase;
}

// An entry once staged stays in the write set for the rest of the run, since its record is changed in place.
const DatabaseService::Entries& DatabaseService::GetPersistData() {
    // Entries join the set without getting the runtime mark, so they stay for this run but are not
    // put back at the next start. Callers clear `stagedPersistData` themselves.
    for (const auto& [key, entry] : stagedPersistData) {
        runtimePersistData.try_emplace(key, entry);
    }
    return runtimePersistData;
}

DatabaseService::Texts DatabaseService::TextsOfWriteSet() {
    Texts texts;
    for (const auto& [key, entry] : GetPersistData()) {
        texts[key] = entry->ToJson();
    }
    return texts;
}

void DatabaseService::UpdateLastTimeSaved() {
    const Ref<RuntimeProgressionData> progression = progressionService->GetRuntimeProgressionData();
    // A save is never dated before the save that it follows. One brought from the cloud may carry the date of a clock
    // ahead of this one; dated by this clock, every later save would seem the older, and each start would put the
    // cloud's copy back in place of the progress made since.
    const std::int64_t now = Time::UtcNow().ToUnixMilliseconds();
    // A stored date that is missing or is not a number counts as no date, and the clock is then
    // used as it is.
    const std::optional<std::int64_t> previous =
        HasKey(Constants::DB_KEY_LAST_TIME_SAVED)
            ? Numbers::TryParseInt64(Get<std::string>(Constants::DB_KEY_LAST_TIME_SAVED))
            : std::nullopt;
    // The date always goes up. With 5000 stored, a clock at 4000 or at 5000 gives 5001, and a
    // clock at 6000 gives 6000.
    Set(Constants::DB_KEY_LAST_TIME_SAVED, ToText(previous && *previous >= now ? *previous + 1 : now), true);
    Set(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER, progression ? progression->pirateLevel : 0, true);
    Set(Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME, progression ? progression->totalPlayedTime : 0, true);
    Set(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP, progression ? progression->pirateXp : 0, true);
}

void DatabaseService::ReplaceRowsInTable(const Texts& texts) {
    const int rowsWritten = sqlDatabase->ReplaceRowsInTable(DB_TABLE_NAME, ToRows(texts));
    if (rowsWritten != SqliteDatabase::Failed) {
        // The hashes must be noted before `FinishWrite`, whose check of the copy parses each row
        // that does not match them. After a failed write they stay as they were, like the rows
        // they describe.
        NoteRowsWritten(texts, /*wholeTable=*/false);
    }
    FinishWrite(rowsWritten);
}

void DatabaseService::NoteRowsWritten(const Texts& texts, bool wholeTable) {
    if (wholeTable) {
        rowHashes.clear();
    }
    for (const auto& [key, json] : texts) {
        rowHashes[key] = HashOf(json);
    }
}

// The result speaks of the write alone. When the backup fails, the rows are already in the save,
// so it is still true.
bool DatabaseService::FinishWrite(int rowsWritten) {
    if (rowsWritten == SqliteDatabase::Failed) {
        // The write may have failed because the file is damaged, so it must not replace the backup.
        ReportSaveFailure();
        return false;
    }
    if (backupHeld) {
        return true;
    }
    // A copy that does not read is logged and sent to analytics without telling the player. An
    // `IoError` also brings up the failure panel.
    try {
        files.BackupDatabase([this](const std::filesystem::path& copy) { CheckCopyOfSave(copy); });
    } catch (const Sqlite::Failure& error) {
        ReportUnreadableCopy(error.what());
    } catch (const JsonError& error) {
        ReportUnreadableCopy(error.what());
    } catch (const IoError& error) {
        Log::Error(error.what());
        ReportSaveFailure();
    }
    return true;
}

// The open connection may still hold pages that have since been damaged on the disk, so the check reads the copy
// itself: what passes is what the backup holds. A row that holds the very text that was last read or written reads as
// it did then, so only the others need parsing, which on a large save costs several times the rest of the check.
void DatabaseService::CheckCopyOfSave(const std::filesystem::path& copy) const {
    Sqlite::Connection connection(copy);
    connection.CheckIntegrity();
    const std::string select = Format("SELECT {0}, {1} FROM {2}", DB_PRIMARY_KEY, DB_DATA_FIELD, DB_TABLE_NAME);
    // The statement lives only as long as the loop, so it is finalized before the connection
    // closes.
    for (Sqlite::Statement rows = connection.Prepare(select); rows.Step();) {
        const std::string key = rows.Text(0);
        const std::string json = rows.Text(1);
        if (const auto known = rowHashes.find(key); known == rowHashes.end() || known->second != HashOf(json)) {
            // Called for its exception; the entry it returns is not needed.
            DBData::Parse(json, key);
        }
    }
}

void DatabaseService::ReportSaveFailure() {
    AnalyticTracker::SendGenericErrorEvent("database_save_failed",
                                           "SQLite tried to save progress to the database, but failed",
                                           std::vector<std::string>());
    // The first flushes of a start come before there are any panels.
    if (const auto panel =
            guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, true)) {
        panel->SetData(Localization::Translate("General/DatabaseFullError"));
    }
}

void DatabaseService::Clear(const std::string& key, bool saveToCloud) {
    const std::lock_guard lock(access);
    if (databaseDisabled) {
        return;
    }
    if (saveToCloud) {
        // The cloud is sent an empty JSON value for the key, not a deletion.
        cloudSystem->SaveToCloud({{key, Constants::EMPTY_JSON_VALUE}});
    }
    Remove(key);
}

void DatabaseService::ClearKeys(const std::vector<std::string>& keys, bool saveToCloud) {
    const std::lock_guard lock(access);
    if (databaseDisabled) {
        return;
    }
    // The blanks are collected so that the cloud gets them in one call after the rows are gone.
    Texts blanks;
    for (const std::string& key : keys) {
        blanks[key] = Constants::EMPTY_JSON_VALUE;
        Remove(key);
    }
    if (saveToCloud) {
        cloudSystem->SaveToCloud(blanks);
    }
}

void DatabaseService::ClearAll(bool saveToCloud) {
    const std::lock_guard lock(access);
    Entries everything = database;
    // The write sets can hold keys that `database` lacks, as after `SetPersistData`, whose entries
    // get there only with `ReloadDatabase`.
    everything.Merge(stagedPersistData);
    everything.Merge(runtimePersistData);
    ClearKeys(everything.Keys(), saveToCloud);
}

void DatabaseService::ClearAllPersisted(bool saveToCloud) {
    const std::lock_guard lock(access);
    if (!databaseDisabled) {
        // Persisted entries that were loaded but neither set in this run nor marked runtime are
        // outside this set and keep their rows.
        ClearKeys(GetPersistData().Keys(), saveToCloud);
    }
}

// The key must leave both write sets as well, or the next flush would write the row again. The
// deletion does not go through `FinishWrite`, so the backup keeps the row until a later write
// replaces it.
void DatabaseService::Remove(const std::string& key) {
    database.erase(key);
    rowHashes.erase(key);
    stagedPersistData.erase(key);
    runtimePersistData.erase(key);
    if (sqlDatabase) {
        sqlDatabase->DeleteRowInTable(DB_TABLE_NAME, KeyField(key));
    }
}

void DatabaseService::DeleteFiles() {
    const std::lock_guard lock(access);
    // Closes the connection before its file is deleted; `CanFlush` is false from here on, so no
    // flush touches the path.
    sqlDatabase.reset();
    files.DeleteAll();
}

void DatabaseService::HoldBackup() {
    const std::lock_guard lock(access);
    backupHeld = true;
}

// The hold is a flag and not a count, so one release ends it however often it was set, including
// by `SetPersistData`.
void DatabaseService::ReleaseBackup() {
    const std::lock_guard lock(access);
    backupHeld = false;
}

void DatabaseService::LoadDatabaseBackup() {
    const std::lock_guard lock(access);
    if (!SaveFiles::HasBackup()) {
        return;
    }
    // With no database, the saving that quitting sets off cannot touch the restored file.
    sqlDatabase.reset();
    try {
        files.RestoreBackup();
    } catch (const IoError&) {
        // The player goes on with the current save, so it needs a connection again. The
        // preferences are still there, since they are deleted only after the backup is in place.
        ConnectDatabase();
        throw;
    }
    Preferences::DeleteAll();
    // The entries in memory are still those of the replaced save, and only a new start reads the
    // restored one.
    Slot<FrameLoop>().RequestQuit();
}

}  // namespace brinehold
