/*
 * Checks the save store against real SQLite files: entries are set in memory, flushed to the save,
 * copied to a backup, and then read back through a separate connection or after a restart. The
 * later tests damage or block one of the two files and check which copy survives, what is put
 * aside and who is told. Order matters throughout: an entry reaches the disk only with a flush,
 * and damage has to be done after the backup was made. StoreTest supplies the store, and the tests
 * read the effects on cloud, gui, analytics and reports through it.
 */
#include "data/store/DatabaseService.h"

#include <filesystem>
#include <fstream>

#include "data/records/config/ApplicationConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sqlite.h"
#include "support/StoreTest.h"

namespace brinehold {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A field at its default is left out of the JSON, so an untouched purse is stored as {} and reads
// back with gold 0.
struct Purse {
    int gold = 0;

    JSON_RECORD(Purse, gold);
};

class DatabaseServiceTest : public StoreTest {
protected:
    static fs::path Save() { return DataFolder::File("internal/bh_db.db"); }
    static fs::path Backup() { return DataFolder::File("bh_db_backup.db"); }

    // Opens a connection of its own for each call, so it sees what was committed to the file and
    // not what the store still holds in memory. The key is bound as a parameter, which lets a key
    // such as it's through. Entries are JSON, so "no row" cannot be mistaken for one.
    static std::string Row(const std::string& key, const fs::path& file = Save()) {
        Sqlite::Connection connection(file);
        Sqlite::Statement statement = connection.Prepare("SELECT data FROM storage WHERE file = ?", {key});
        return statement.Step() ? statement.Text(0) : "no row";
    }

    static void Sql(const std::string& script) { Sqlite::Connection(Save()).RunScript(script); }

    // Makes SQLite abort an insert of this key, which stands in for a full disk. The trigger is
    // stored in the save itself and stays until a test drops it by the name refuse. The key is
    // pasted into the script, so it must hold no quote.
    static void RefuseWritesOf(const std::string& key) {
        Sql("CREATE TRIGGER refuse BEFORE INSERT ON storage WHEN NEW.file = '" + key +
            "' BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");
    }

    // Builds an entry as the cloud delivers it. The doubled braces are literal ones for Format:
    // Entry(2) parses {"value":2,"persist":true}.
    static Ref<DBData> Entry(int value) {
        return DBData::Parse(Format(R"({{"value":{0},"persist":true}})", value), "");
    }

    /// The backup took the place of the save whose bytes were `damaged`, and said so; gives where that save lies aside.
    fs::path ExpectRestoredWithSaveAside(const std::string& damaged);
};

TEST_F(DatabaseServiceTest, FlushWritesEntriesInTheirDiskFormAndBacksThemUp) {
    // The time is stored in milliseconds and as a string, so 1000 seconds become "1000000" in the
    // last_time_saved row.
    Time::SetWallClock(DateTime::FromUnixSeconds(1000));
    const auto progression = MakeRef<RuntimeProgressionData>();
    progression->pirateLevel = 4;
    store->Set("progression_data", progression, true);
    store->Set("it's", MakeRef<Purse>(), true);
    store->SetRuntimePersistData("flag", false);
    store->Set("memory", 1);
    // The third argument of Set marks an entry for the disk but does not write it; the row appears
    // with the flush.
    EXPECT_EQ(Row("it's"), "no row");

    store->Flush();

    EXPECT_EQ(Row("it's"), R"({"value":{},"persist":true})");
    EXPECT_EQ(Row("flag"), R"({"value":false,"persist":true,"runtime":true})");
    EXPECT_EQ(Row("memory"), "no row");
    EXPECT_EQ(Row("last_time_saved"), R"({"value":"1000000","persist":true})");
    // Read from the backup, which shows that the same flush refreshed it. The 4 is the pirateLevel
    // of the progression entry set above.
    EXPECT_EQ(Row("last_time_saved_pirate_power", Backup()), R"({"value":4,"persist":true})");
    EXPECT_EQ(cloud->fullUploads, 0);
}

// An entry set in this run is written again at each flush, while one loaded from disk is written
// again only if it was stored as runtime data. A change made in place to a loaded plain entry
// therefore lasts until the restart and no longer.
TEST_F(DatabaseServiceTest, OnlyRuntimeEntriesAreRewrittenAfterARestart) {
    const auto purse = MakeRef<Purse>();
    store->Set("plain", purse, true, true);
    store->SetRuntimePersistData("runtime", MakeRef<Purse>());
    // The store keeps the same object, so this change reaches the file with the next flush
    // although "plain" was already written once with gold 0.
    purse->gold = 5;
    store->Flush();

    RestartAndOpen();
    EXPECT_EQ(store->Get<Ref<Purse>>("plain")->gold, 5);
    store->Get<Ref<Purse>>("plain")->gold = 6;
    store->Get<Ref<Purse>>("runtime")->gold = 7;
    store->Flush();

    RestartAndOpen();
    EXPECT_EQ(store->Get<Ref<Purse>>("plain")->gold, 5);
    EXPECT_EQ(store->Get<Ref<Purse>>("runtime")->gold, 7);
}

TEST_F(DatabaseServiceTest, ReadsConvertWhatCameFromDisk) {
    store->Set("island_a", MakeRef<Purse>(Purse{1}), true);
    store->Set("island_b", R"({"gold":2})", true);
    // Stored as a string that happens to hold JSON; reading it as a Purse has to parse that
    // string.
    store->Set("island_none", Ref<Purse>(), true);
    // The largest 64-bit value would lose digits if it passed through a double. The fourth
    // argument flushes at once and takes the three entries staged before it along.
    store->Set("id", UINT64_MAX, true, true);
    RestartAndOpen();
    const auto isRich = [](const Ref<Purse>& purse) { return purse->gold > 1; };

    EXPECT_EQ(store->Get<int>("absent", 5), 5);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetJsonValue("absent"), "{}");
    EXPECT_EQ(store->Get<std::uint64_t>("id"), UINT64_MAX);
    EXPECT_THAT([&] { store->Get<int>("island_a"); }, ThrowsMessage<JsonError>(HasSubstr("island_a")));

    // Three keys match "island", but the null purse is left out of the result.
    ASSERT_EQ(store->GetAll<Ref<Purse>>("island").size(), 2u);
    // GetAll hands out objects of its own for entries not yet read as a Purse: the 9 set here is
    // not seen by the reads below.
    store->GetAll<Ref<Purse>>("island_a").at(0)->gold = 9;
    // A search by predicate looks at entries already held as a Purse. island_b has gold 2 but is
    // still raw data from the disk, so nothing is found until the typed read below converts it;
    // from then on the search gives that same object.
    EXPECT_FALSE(store->Get<Ref<Purse>>(isRich));
    EXPECT_EQ(store->Get<Ref<Purse>>("island_a")->gold, 1);
    const Ref<Purse> typed = store->Get<Ref<Purse>>("island_b");
    EXPECT_TRUE(store->Get<Ref<Purse>>(isRich) == typed);

    // A key that exists with a null value takes on the first default asked for, so the second call
    // gets 3 and not 4. An absent key, as above, gets its default without being created.
    EXPECT_EQ(store->Get<int>("island_none", 3), 3);
    EXPECT_EQ(store->Get<int>("island_none", 4), 3);
    EXPECT_FALSE(store->Get<Ref<ApplicationConfig>>("app_config_data")->version.empty());
}

TEST_F(DatabaseServiceTest, KeyedFlushWritesAndUploadsOnlyListedPersistedKeys) {
    store->Set("a", 1, true);
    store->Set("unlisted", 2, true);
    store->Set("unstaged", 3, true);
    // Setting the key again without persistence withdraws it from the disk, so neither the keyed
    // flush nor the full one below writes it.
    store->Set("unstaged", 3, false);

    store->FlushKeys({"a", "unstaged", "absent"}, true);

    // The two save stamps travel with any keyed upload that has something to send; "unstaged" and
    // "absent" are passed over without an error.
    EXPECT_THAT(cloud->uploads.at(0).Keys(), ElementsAre("a", "last_time_saved", "last_time_saved_pirate_power"));
    EXPECT_EQ(Row("a"), cloud->uploads.at(0).at("a"));
    EXPECT_EQ(Row("unlisted"), "no row");
    store->Flush(true);
    EXPECT_NE(Row("unlisted"), "no row");
    EXPECT_EQ(Row("unstaged"), "no row");
    EXPECT_EQ(cloud->fullUploads, 1);
}

// "old" is loaded from disk while "a" and "b" are set in this run, because the ways of clearing
// treat the two differently.
TEST_F(DatabaseServiceTest, ClearingDeletesRowsAndBlanksTheCloud) {
    store->Set("old", 1, true, true);
    RestartAndOpen();
    store->Set("a", 1, true);
    store->Set("b", 1, true, true);

    store->Clear("a", true);
    // The cloud is sent {} for a cleared key, which blanks its value there.
    EXPECT_TRUE(cloud->uploads.at(0) == (Upload{{"a", "{}"}}));
    EXPECT_EQ(Row("a"), "no row");

    store->ClearAllPersisted();
    EXPECT_EQ(Row("b"), "no row");
    // ClearAllPersisted drops what this run has set and leaves the loaded "old" alone. It uploads
    // nothing either: the next upload is the one at index 1.
    EXPECT_THAT(store->GetAllPersistData().Keys(), ElementsAre("old"));

    store->ClearAll(true);
    EXPECT_EQ(Row("old"), "no row");
    EXPECT_THAT(cloud->uploads.at(1).Keys(), ElementsAre("app_config_data", "old"));
}

TEST_F(DatabaseServiceTest, ADisabledStoreChangesNothing) {
    store->Set("a", 1, true, true);
    // Staged before the store is disabled and never flushed, so the keyed flush below has
    // something it must refuse to write.
    store->Set("b", 1, true);
    store->DisableDatabase();

    store->Set("a", 2, true, true);
    store->ClearAll();
    store->FlushKeys({"b"});

    EXPECT_FALSE(store->SetPersistData({}));
    EXPECT_EQ(store->Get<int>("a"), 1);
    EXPECT_NE(Row("a"), "no row");
    EXPECT_EQ(Row("b"), "no row");
}

// SetPersistData swaps the rows in the file and leaves the memory as it was, so until
// ReloadDatabase the two disagree: "local" has no row but is still a key.
TEST_F(DatabaseServiceTest, ADownloadReplacesTheFileAtOnceAndTheMemoryOnReload) {
    store->Set("local", 1, true, true);

    EXPECT_TRUE(store->SetPersistData({{"cloud", Entry(2)}, {"last_time_saved_pirate_power", Entry(30)}}));

    EXPECT_EQ(Row("local"), "no row");
    EXPECT_TRUE(store->HasKey("local"));
    store->ReloadDatabase();
    EXPECT_FALSE(store->HasKey("local"));
    EXPECT_EQ(store->Get<int>("cloud"), 2);
    // The downloaded stamp is kept as it came and not worked out again from the local progression.
    EXPECT_EQ(store->Get<int>("last_time_saved_pirate_power"), 30);
}

TEST_F(DatabaseServiceTest, AFailedDownloadKeepsTheOldSave) {
    store->Set("local", 1, true, true);
    // "first" goes in before "second" is refused, so its missing row at the end shows that the
    // whole download was rolled back, together with the removal of "local".
    RefuseWritesOf("second");

    EXPECT_FALSE(store->SetPersistData({{"first", Entry(2)}, {"second", Entry(3)}}));
    Sql("DROP TRIGGER refuse");
    store->Flush();

    EXPECT_NE(Row("local"), "no row");
    EXPECT_NE(Row("local", Backup()), "no row");
    EXPECT_EQ(Row("first"), "no row");
}

// After a download the backup is held back: flushes write the save but leave the old backup byte
// for byte until ReleaseBackup. If the downloaded save turned out to be unusable, the earlier one
// would still exist.
TEST_F(DatabaseServiceTest, ADownloadedSaveBecomesTheBackupOnlyOnceTheGameHasStartedOnIt) {
    store->Set("local", 1, true, true);
    const std::string backup = Files::Read(Backup());

    EXPECT_TRUE(store->SetPersistData({{"cloud", Entry(2)}}));
    store->Flush();
    EXPECT_TRUE(Files::Read(Backup()) == backup);

    store->ReleaseBackup();
    store->Flush();
    EXPECT_NE(Row("cloud", Backup()), "no row");
}

// One flush is one transaction. The refusal of "b" also takes back "a", which was staged before
// it, and the backup is not touched. The entries stay staged, so the next flush writes them
// without another Set.
TEST_F(DatabaseServiceTest, AFailedWriteTellsThePlayerSparesTheBackupAndIsRetried) {
    store->Set("kept", 1, true, true);
    const std::string backup = Files::Read(Backup());
    RefuseWritesOf("b");
    store->Set("a", 1, true);

    store->Set("b", 2, true, true);

    EXPECT_THAT(gui->opened, ElementsAre("information_panel"));
    EXPECT_EQ(Row("a"), "no row");
    EXPECT_TRUE(Files::Read(Backup()) == backup);
    Sql("DROP TRIGGER refuse");
    store->Flush();
    EXPECT_NE(Row("b"), "no row");
}

TEST_F(DatabaseServiceTest, AFailedBackupTellsThePlayer) {
    // A folder that is not empty cannot be replaced by a file, so the copy to the backup's path
    // fails while the save itself is written.
    fs::create_directories(Backup() / "in_the_way");

    store->Set("a", 1, true, true);

    EXPECT_THAT(gui->opened, ElementsAre("information_panel"));
    EXPECT_NE(Row("a"), "no row");
}

/// The files of the folder whose names begin so.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    // The iterator does not go into subfolders and promises no order, so callers check the count
    // before they take the first match.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Expects the key "a" to have been saved and backed up with the value 1 before the damage was
// done.
fs::path DatabaseServiceTest::ExpectRestoredWithSaveAside(const std::string& damaged) {
    EXPECT_EQ(reports.Take("database_restored_from_backup"), 1);
    EXPECT_TRUE(store->RestoredFromBackup());
    EXPECT_EQ(store->Get<int>("a"), 1);
    const std::vector<fs::path> aside = FilesStartingWith(Save().parent_path(), "bh_db_damaged_");
    // A fatal ASSERT needs a function that returns void, so a wrong count is recorded by hand. The
    // caller then gets an empty path, which it must check before removing anything.
    if (aside.size() != 1) {
        ADD_FAILURE() << aside.size() << " damaged saves lie aside, where one should";
        return {};
    }
    EXPECT_TRUE(Files::Read(aside.front()) == damaged);
    return aside.front();
}

TEST_F(DatabaseServiceTest, ARowDamagedDuringPlayGivesWayToTheBackupAtTheNextReload) {
    store->Set("a", 1, true, true);

    // The value breaks off in the middle of the JSON. SQLite finds nothing wrong with such a file;
    // only parsing the row shows the damage.
    Sql(R"(UPDATE storage SET data = '{"value":' WHERE file = 'a')");
    const std::string damaged = Files::Read(Save());

    // A reload, as after a logout, checks the save as the start does and puts the backup in its place.
    store->ReloadDatabase();
    ExpectRestoredWithSaveAside(damaged);
    store->Set("c", 3, true);
    store->Flush();
    EXPECT_NE(Row("c"), "no row");
    EXPECT_EQ(Row("a", Backup()), Row("a"));
    // The equality above would also hold if both files had the broken row, so this rules that out.
    EXPECT_NE(Row("a", Backup()), R"({"value":)");
}

/// Writes `with` over the one place in the file that holds `bytes`, in place and unknown to SQLite, as a failing disk
/// does: the pages still hold together, and a connection that has them cached still reads the old bytes.
void DamageInPlace(const fs::path& file, const std::string& bytes, const std::string& with) {
    const std::string content = Files::Read(file);
    const std::size_t at = content.find(bytes);
    // The bytes must occur exactly once, or the damage could land in another place than the test
    // means. `with` should be as long as `bytes`, since it overwrites its own length and moves
    // nothing.
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(content.find(bytes, at + 1), std::string::npos);
    // Opening for both reading and writing keeps the content; for writing alone it would empty the
    // file first.
    std::fstream onDisk(file, std::ios::in | std::ios::out | std::ios::binary);
    onDisk.seekp(static_cast<std::streamoff>(at));
    onDisk.write(with.data(), static_cast<std::streamsize>(with.size()));
}

TEST_F(DatabaseServiceTest, ARowDamagedSinceTheStartIsNotCopiedOverItsBackup) {
    // Long enough to run over pages of its own, which writing another key leaves alone.
    std::string log;
    // The 8000 numbers make 38,890 characters, which fill more than nine pages of 4096 bytes.
    for (int line = 0; line < 8000; ++line) {
        log += Format("{0} ", line);
    }
    store->Set("a", log, true, true);
    RestartAndOpen();
    // Both strings are six bytes long. The quote ends the JSON string early, so the row no longer
    // parses although its length and its pages are unchanged.
    DamageInPlace(Save(), " 7990 ", R"( 79"0 )");

    // Another row is written, and the damaged one, which this run has neither written nor read since the start, is
    // copied along unless the copy is looked at.
    store->Set("c", 3, true);
    store->Flush();

    EXPECT_NE(Row("c"), "no row");
    EXPECT_EQ(Row("a", Backup()), R"({"value":")" + log + R"(","persist":true})");
    // The refused copy leaves no draft behind, and the refusal is reported once. The player's log
    // comes back from the untouched backup at the next start.
    EXPECT_FALSE(Files::Exists(Backup().string() + ".draft"));
    ASSERT_EQ(analytics->events.at("generic_error").size(), 1u);
    EXPECT_EQ(analytics->events.at("generic_error").front().at("id"), "database_damaged");
    RestartAndOpen();
    EXPECT_EQ(reports.Take("database_restored_from_backup"), 1);
    EXPECT_EQ(store->Get<std::string>("a"), log);
}

TEST_F(DatabaseServiceTest, ASaveThatComesApartDuringPlayIsNotCopiedOverItsBackup) {
    store->Set("long", std::string(40000, 'x'), true);
    store->FlushKeys({"long"});
    const std::string backup = Files::Read(Backup());
    // The last page is the end of the long entry's chain, which writing another key never reads. The change counter
    // makes the open connection forget the pages that it holds.
    const std::string file = Files::Read(Save());
    {
        // In place, as a failing disk does: a new file would leave the open connection on the old one.
        std::fstream onDisk(Save(), std::ios::in | std::ios::out | std::ios::binary);
        // An overflow page starts with the four-byte number of the next page in its chain.
        // 0xffffffff names a page that the file does not have, so the chain no longer ends
        // properly.
        onDisk.seekp(static_cast<std::streamoff>(file.size() - 4096));
        onDisk.write("\xff\xff\xff\xff", 4);
        // The change counter is a big-endian number in bytes 24 to 27 of the header, so raising
        // byte 27 raises the counter by one.
        onDisk.seekp(27);
        onDisk.put(static_cast<char>(file.at(27) + 1));
    }

    store->Set("short", 1, true);
    store->FlushKeys({"short"});

    // The new row is written to the damaged save all the same; it is only the copy over the backup
    // that is held back.
    EXPECT_NE(Row("short"), "no row");
    EXPECT_TRUE(Files::Read(Backup()) == backup);

    // The reload that follows, at a logout or a cloud switch, starts from the backup instead of failing for ever.
    store->ReloadDatabase();
    EXPECT_EQ(reports.Take("database_restored_from_backup"), 1);
    EXPECT_TRUE(store->RestoredFromBackup());
    EXPECT_EQ(store->Get<std::string>("long"), std::string(40000, 'x'));
}

/// Bytes written over the file's first table page, as a failing disk would.
std::string WithBrokenPage(std::string file) {
    const std::size_t page = 4096;
    // The first page with the file header stays whole and the length does not change, so the
    // damage shows when the table is read. The string is taken by value, which leaves the caller's
    // copy good.
    file.replace(page, 100, 100, '\xde');
    return file;
}

TEST_F(DatabaseServiceTest, ADamagedSaveIsKeptAsideAndItsBackupTakesItsPlace) {
    store->Set("a", 1, true, true);
    const std::string good = Files::Read(Save());
    const std::string notADatabase(4096, 'x');
    const std::string brokenPage = WithBrokenPage(good);
    // "broken row" is a marker and not content: for it the good bytes are put back and a single
    // row is spoilt.
    for (const std::string& damaged : {notADatabase, brokenPage, std::string("broken row")}) {
        RestartClosed();
        Files::Write(Save(), damaged == "broken row" ? good : damaged);
        if (damaged == "broken row") {
            Sql(R"(UPDATE storage SET data = '{"value":' WHERE file = 'a')");
        }
        const std::string before = Files::Read(Save());

        store->Initialize();

        const fs::path aside = ExpectRestoredWithSaveAside(before);
        if (!aside.empty()) {
            // Each round expects exactly one save aside, so the one from this round has to go.
            fs::remove(aside);
        }
        RestartAndOpen();
        // The flag speaks of the latest start alone: the restored save is sound, so opening it
        // again needs no backup.
        EXPECT_FALSE(store->RestoredFromBackup());
    }
}

TEST_F(DatabaseServiceTest, ASaveDamagedWithItsBackupKeepsBothAsideAndSaysSo) {
    store->Set("a", 1, true, true);
    for (const bool backupReadsAsADatabase : {false, true}) {
        RestartClosed();
        const std::string save(4096, 'x');
        // A backup whose pages hold but whose rows do not shows only once it has taken the save's place.
        if (backupReadsAsADatabase) {
            // Spoils one row in the backup directly, since the Sql helper opens the save.
            Sqlite::Connection(Backup()).Run(R"(UPDATE storage SET data = '{"value":' WHERE file = 'a')");
        }
        const std::string backup =
            backupReadsAsADatabase ? Files::Read(Backup()) : WithBrokenPage(Files::Read(Backup()));
        Files::Write(Save(), save);
        Files::Write(Backup(), backup);

        EXPECT_THAT([&] { store->Initialize(); }, ThrowsMessage<DamagedSaveError>(HasSubstr("Neither the save")));
        // The store did not open, so this flush must not create a new backup; the checks below
        // find none at that path.
        store->Flush();

        const std::vector<fs::path> savesAside = FilesStartingWith(Save().parent_path(), "bh_db_damaged_");
        const std::vector<fs::path> backupsAside = FilesStartingWith(Backup().parent_path(), "bh_db_backup_damaged_");
        ASSERT_EQ(savesAside.size(), 1U);
        ASSERT_EQ(backupsAside.size(), 1U);
        EXPECT_TRUE(Files::Read(savesAside.front()) == save);
        EXPECT_TRUE(Files::Read(backupsAside.front()) == backup);
        EXPECT_FALSE(Files::Exists(Backup()));

        // The next start begins anew, and the damaged copies stay where they were put.
        RestartAndOpen();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(Files::Read(savesAside.front()) == save);
        for (const fs::path& aside : {savesAside.front(), backupsAside.front()}) {
            fs::remove(aside);
        }
        // Gives the next round a sound save and backup to damage again.
        store->Set("a", 1, true, true);
    }
}

TEST_F(DatabaseServiceTest, TheBackupOfALostSaveOutlivesTheNewGame) {
    store->Set("a", 1, true, true);
    RestartClosed();
    // The old backup is put aside under a name made from the time, so the clock is fixed before
    // the start: the epoch gives 19700101_000000.
    Time::SetWallClock(DateTime::UnixEpoch());
    // SQLite takes an empty file for a new database and not for a damaged one. The game therefore
    // starts anew, and without the renaming its first flush would replace the only copy of "a".
    Files::Write(Save(), "");

    store->Initialize();
    store->Flush();

    EXPECT_NE(Row("a", DataFolder::File("bh_db_backup_19700101_000000.db")), "no row");
}

TEST_F(DatabaseServiceTest, LoadingTheBackupRestoresItOnlyWhenThereIsOne) {
    store->LoadDatabaseBackup();
    EXPECT_FALSE(Slot<FrameLoop>().IsQuitRequested());
    store->Set("a", 1, true, true);
    // Removes the row from the save while the backup still has it, so the 1 read at the end can
    // only come from the backup.
    store->Clear("a");
    Preferences::SetInt("other", 1);

    store->LoadDatabaseBackup();
    // Once the backup is loaded the store must write nothing more until the restart: a 2 at the
    // end would mean that this flush overwrote the restored save.
    store->Set("a", 2, true, true);

    EXPECT_TRUE(Slot<FrameLoop>().IsQuitRequested());
    RestartAndOpen();
    EXPECT_EQ(store->Get<int>("a"), 1);
    EXPECT_FALSE(Preferences::HasKey("other"));
}

TEST_F(DatabaseServiceTest, ASaveInTheDataFolderMovesInsideOnceThatIsPossible) {
    store->Set("a", 1, true, true);
    // Without its preferences the store treats the save as not yet moved; the same obstacle met
    // later, with them in place, is reported under the migrated name.
    Preferences::DeleteAll();
    RestartClosed();
    const fs::path internal = Save().parent_path();
    Files::Move(Save(), DataFolder::File("bh_db.db"));
    fs::remove_all(internal);
    // A plain file where the folder belongs keeps the folder from being created, so the store has
    // to go on using the save in the data folder.
    Files::Write(internal, "a file in the folder's place");

    store->Initialize();
    // Reads 1 from the old place and writes 2 there. After the obstacle is gone, the moved save
    // must hold the 2.
    store->Set("a", store->Get<int>("a") + 1, true, true);
    EXPECT_GT(reports.Take("non_migrated_user_get_internal_storage_fail"), 0);

    Files::Delete(internal);
    RestartAndOpen();
    EXPECT_EQ(Row("a"), R"({"value":2,"persist":true})");

    RestartClosed();
    fs::remove_all(internal);
    Files::Write(internal, "");
    // Once the save has moved inside, an unusable folder is an error; falling back to the data
    // folder would start the player on an empty save.
    EXPECT_THROW(store->Initialize(), IoError);
    EXPECT_EQ(reports.Take("migrated_user_get_internal_storage_fail"), 1);
}

}  // namespace
}  // namespace brinehold
