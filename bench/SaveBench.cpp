/*
 * Compares two of the game's data paths with the least work that does the same job. The keyed save
 * is set against plain SQLite calls that write the same rows to a copy of the game's database, and
 * the loading of the static tables against parsing their texts as JSON. Both run on one camp of
 * 500 objects, which supplies the services and the folder. SideBySide takes the samples, and only
 * the ratio of the medians is held to a limit.
 */
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "Benches.h"
#include "BusyCamp.h"
#include "Figures.h"
#include "app/base/constants/DataKeys.h"
#include "data/loader/DataLoader.h"
#include "data/loader/GameDataKeys.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

namespace {

namespace fs = std::filesystem;

constexpr char Camp[] = "camp_island_level";

// Opening, preparing and executing report OK, while a step reports ROW or DONE, so all three count
// as success. Anything else throws with the connection's own message.
void Check(int result, sqlite3* database) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
}

/// A minimal program's save of the same rows: one transaction on a copy of the same database, then a copy of the
/// file beside it.
class BareSave {
public:
    // Copies the database and reads the rows to be saved from that copy, so that Save later writes
    // back what is already there. A key without a row is left out, and RowCount can then be lower
    // than the number of keys.
    BareSave(const fs::path& gameDatabase, const fs::path& folder, const std::vector<std::string>& keys)
        : file(folder / "bare.db"), backup(folder / "bare_backup.db") {
        fs::create_directories(folder);
        fs::copy_file(gameDatabase, file, fs::copy_options::overwrite_existing);
        Check(sqlite3_open(file.c_str(), &database), database);
        Check(sqlite3_prepare_v2(database, "SELECT data FROM storage WHERE file = ?", -1, &select, nullptr), database);
        for (const std::string& key : keys) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                rows.emplace_back(key, reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
            }
            // A statement must be reset before it can be bound to the next key.
            sqlite3_reset(select);
        }
        Check(sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO storage (file, data) VALUES (?, ?)", -1, &insert,
                                 nullptr),
              database);
    }
    ~BareSave() {
        // Statements go before their connection, since sqlite3_close refuses to close while any
        // are left.
        sqlite3_finalize(select);
        sqlite3_finalize(insert);
        sqlite3_close(database);
    }
    BareSave(const BareSave&) = delete;
    BareSave& operator=(const BareSave&) = delete;

    void Save() {
        // One transaction around all the rows makes SQLite commit once instead of once for each
        // row.
        Check(sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr), database);
        for (const auto& [key, data] : rows) {
            // SQLITE_STATIC lets SQLite read the strings in place without copying them. That holds
            // because rows is filled in the constructor and not changed afterwards.
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, data.c_str(), -1, SQLITE_STATIC);
            Check(sqlite3_step(insert), database);
            sqlite3_reset(insert);
        }
        Check(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr), database);
        // Comes after the commit, so that the backup holds the new rows.
        fs::copy_file(file, backup, fs::copy_options::overwrite_existing);
    }

    // Counts what one save writes: the rows themselves and the whole file once more for the
    // backup. Rows of 20 kB in a file of 100 kB make 120 kB.
    std::size_t Bytes() const {
        std::size_t bytes = fs::file_size(file);
        for (const auto& row : rows) {
            bytes += row.second.size();
        }
        return bytes;
    }

    std::size_t RowCount() const { return rows.size(); }

private:
    fs::path file;
    fs::path backup;
    sqlite3* database = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* insert = nullptr;
    std::vector<std::pair<std::string, std::string>> rows;
};

/// The save of the full camp's level, as the game makes it after a move.
void MeasureKeyedSave(Figures& figures, BusyCamp& camp) {
    camp.Service<LevelPersistentSystem>().SaveLevel(Camp, true);
    DatabaseService& database = camp.Service<DatabaseService>();
    const std::string key = RuntimeLevelDataService::KeyOf(Camp);
    // The level has to be in the database file before BareSave copies it, or the bare side would
    // find no row for it and save less than the game does.
    database.FlushKeys({key});
    BareSave bare(camp.Folder() / "internal" / "bh_db.db", camp.Folder() / "bare",
                  {key, Constants::DB_KEY_LAST_TIME_SAVED, Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_POWER});
    // Both sides save unchanged data again in each of the 60 rounds, so every sample does the same
    // work.
    const SideBySide saved(
        60, [&] { database.FlushKeys({key}); }, [&] { bare.Save(); });
    Tell(fmt::format("keyed save: {} rows and {:.0f} kB, {:.3f} ms against {:.3f} ms", bare.RowCount(),
                     bare.Bytes() / 1e3, saved.game, saved.bare));
    // The game may take twice the bare time: 3 ms against 1.5 ms still passes.
    figures.Limit("keyed_save_ratio", saved.Ratio(), 2);
}

/// The data phase of the start-up, without the pauses that let its progress be followed, against parsing the same
/// texts into plain JSON values.
void MeasureStaticData(Figures& figures, BusyCamp& camp) {
    DatabaseService& database = camp.Service<DatabaseService>();
    const std::vector<GameDataKeys>& tables = camp.Service<DataLoader>().GetGameDataKeys();
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (const GameDataKeys& table : tables) {
        // The texts are fetched before the timing starts, so reading them from the database counts
        // for neither side.
        texts.push_back(database.Get<std::string>(table.ConfigKey));
        bytes += texts.back().size();
    }
    const auto load = [&] {
        for (std::size_t index = 0; index < tables.size(); ++index) {
            const GameDataKeys& table = tables.at(index);
            // The game's side turns each text into its table's own type and stores the result,
            // where the bare side parses and drops it. That extra work is why the limit allows a
            // ratio of 3.
            database.Set(table.ConfigRootKey, table.ConfigType.read(texts.at(index), table.ConfigKey, {}));
        }
    };
    const auto parse = [&] {
        for (const std::string& text : texts) {
            JsonValue::Parse(text);
        }
    };
    const SideBySide loaded(15, load, parse);
    Tell(fmt::format("static data: {} tables and {:.0f} kB, {:.2f} ms against {:.2f} ms", tables.size(), bytes / 1e3,
                     loaded.game, loaded.bare));
    figures.Limit("static_data_load_ratio", loaded.Ratio(), 3);
}

}  // namespace

void BenchSaves(Figures& figures) {
    BusyCamp camp(500);
    MeasureKeyedSave(figures, camp);
    MeasureStaticData(figures, camp);
}

}  // namespace brinehold
