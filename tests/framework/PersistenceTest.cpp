/*
 * Stores values through the persistence service and its back ends and checks that type and value
 * survive restarts, crashes, failures and migration. The fixture boots the service over one
 * preferences back end; a test may boot again with others. Writes go through the service to its
 * back ends, and tests reach beneath them, into the preferences, files or SQL table, to plant data
 * or inspect the stored form. Planted data must be in place before the boot that is to load it.
 */
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/persistence/sqlite/SqlitePrefsAdapter.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sqlite.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

// The suffix that marks a stored text as a long. It has to match to the letter, since a near miss
// must stay ordinary text.
const std::string LongTag =
    "#T#System.Int64#T#mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Lies outside the 32-bit range, so narrowing to int anywhere on the way would show.
constexpr std::int64_t Doubloons = -5'000'000'000;

class PersistenceTest : public ApplicationTest {
protected:
    PersistenceTest() { Boot({MakeRef<PreferencesAdapter>()}); }

    // Replaces the service without calling Destroy on the previous one. Awake loads what is
    // stored, so callers plant data first.
    void Boot(std::vector<Ref<IDataStoreAdapter>> backEnds) {
        db = MakeRef<PersistencyService>(std::move(backEnds));
        db->Awake();
    }

    /// Starts again from what is on the disk now, as after a crash.
    void CrashAndRestart() {
        // The file is read before Restart and put back after it, which undoes anything written in
        // between. A missing file counts as empty.
        const std::filesystem::path file = DataFolder::File("preferences.txt");
        const std::string onDisk = Files::ReadIfExists(file).value_or("");
        Restart();
        Files::Write(file, onDisk);
        Boot({MakeRef<PreferencesAdapter>()});
    }

    static void RunSql(const std::string& sql) {
        Sqlite::Connection(DataFolder::File("_Preferences.db")).RunScript(sql);
    }

    // The writer is still alive while a second adapter reads, so the values must come from the
    // shared store and not from the writer's memory. The apostrophes in one key and its value
    // would break SQL text that is not quoted properly.
    static void ExpectRoundTrip(IDataStoreAdapter&& writer, const std::function<Ref<IDataStoreAdapter>()>& reopen) {
        const VariantMap values{{"int", -3}, {"long", Doubloons}, {"float", 0.1f}, {"it's", "o'clock"}, {"bool", true}};
        for (const auto& [key, value] : values) {
            writer.Set(key, value);
        }
        writer.PersistData();
        const Ref<IDataStoreAdapter> reader = reopen();
        EXPECT_EQ(reader->GetInt("int"), -3);
        EXPECT_EQ(reader->GetLong("long"), Doubloons);
        EXPECT_EQ(reader->GetFloat("float"), 0.1f);
        EXPECT_EQ(reader->GetString("it's"), "o'clock");
        EXPECT_TRUE(reader->GetBool("bool"));
        // A key that was never written gives the caller's default.
        EXPECT_EQ(reader->GetLong("absent", 9), 9);
        reader->Remove("int");
        EXPECT_THAT(reader->GetKeys(), testing::UnorderedElementsAre("long", "float", "it's", "bool"));
        reader->DeleteAll();
        EXPECT_FALSE(reader->HasKey("bool"));
    }

    Ref<PersistencyService> db;
};

TEST_F(PersistenceTest, EveryBackEndKeepsEveryType) {
    ExpectRoundTrip(PreferencesAdapter(), [] { return MakeRef<PreferencesAdapter>(); });
    ExpectRoundTrip(PreferencesAdapter(true, "p_"), [] { return MakeRef<PreferencesAdapter>(true, "p_"); });
    ExpectRoundTrip(SqlitePrefsAdapter("p_"), [] { return MakeRef<SqlitePrefsAdapter>("p_"); });
}

TEST_F(PersistenceTest, FlushedValuesSurviveACrashInTheirStoredForm) {
    db->SetString("name", "Anne");
    db->SetLong("gold", Doubloons);
    // Keys are variants, so an integer key has to be found again after the restart just like a
    // text one.
    db->SetInt(std::int64_t{4}, 44);
    // The last argument asks for a flush, which carries the three earlier values along. The value
    // set after it must not return, even though Preferences itself is saved.
    db->SetBool("seen", true, true);
    db->SetInt("unflushed", 1);
    Preferences::Save();
    CrashAndRestart();

    EXPECT_EQ(db->GetLong("gold"), Doubloons);
    EXPECT_TRUE(db->GetBool("seen"));
    EXPECT_EQ(db->GetInt(std::int64_t{4}), 44);
    EXPECT_FALSE(db->HasKey("unflushed"));
    // A long is stored as its digits plus the tag. That is why gold appears below in the list of
    // string keys and no list of long keys exists.
    EXPECT_EQ(Preferences::GetString("gold"), "-5000000000" + LongTag);
    EXPECT_EQ(Preferences::GetInt("seen"), 1);
    EXPECT_EQ(Preferences::GetString("database_string_Keys"), "name||gold");
    EXPECT_FALSE(Preferences::HasKey("database_long_Keys"));
}

TEST_F(PersistenceTest, TextThatOnlyLooksTaggedStaysText) {
    // Each text resembles a tagged long but misses in one way: no full tag, another type, a letter
    // where the number belongs, or a space before the digit.
    for (const std::string& text :
         {std::string("a#T#b"), std::string("1#T#System.Int32#T#mscorlib"), "x" + LongTag, " 1" + LongTag}) {
        // The text serves as its own key, so tag marks inside a key are tested too.
        db->SetString(text, text, true);
        CrashAndRestart();
        EXPECT_EQ(db->GetString(text), text);
    }
}

TEST_F(PersistenceTest, StaleListEntriesAreDroppedAtLoad) {
    // Split at the double bars, this list names both, gone, an empty entry and broken#T#. Only
    // both has a value behind it, so the others are dropped, with one report for the malformed
    // tag.
    Preferences::SetString("database_string_Keys", "both||gone||||broken#T#");
    Preferences::SetString("database_int_Keys", "both");
    Preferences::SetInt("both", 5);
    Boot({MakeRef<PreferencesAdapter>()});
    EXPECT_EQ(reports.Take("not a tagged long"), 1);
    // The key stands in the string list and the int list but holds one value, so it is listed once
    // and read as an int.
    EXPECT_THAT(db->GetKeys(), ElementsAre("both"));
    EXPECT_EQ(db->GetInt("both"), 5);
    EXPECT_EQ(Preferences::GetString("database_string_Keys"), "both");
}

TEST_F(PersistenceTest, AKeyOfTwoTypesResolvesToTheEarlierAndKeepsThatValue) {
    db->SetString("key", "text");
    db->SetInt("key", 5);
    // Both entries exist, yet the lookup settles on the int. Asking for a string then gives the
    // default and a report, not the older text.
    EXPECT_EQ(db->GetString("key", "default"), "default");
    EXPECT_TRUE(reports.Logged("Actual Type: System.Int32 Wanted Type: System.String"));
    EXPECT_THAT(db->GetKeys(), ElementsAre("key", "key"));

    // Destroy must write the pending values, because the simulated crash keeps only what is on the
    // disk.
    db->Destroy();
    CrashAndRestart();
    EXPECT_EQ(db->GetInt("key"), 5);
    // The key was stored under two types. A removal that dropped just one could leave the other to
    // answer HasKey.
    db->Remove("key");
    EXPECT_FALSE(db->HasKey("key"));
}

TEST_F(PersistenceTest, DeleteAllReachesTheDiskAndKeepsTheListeners) {
    VariantList heard;
    const auto hear = [&](const Variant&, const Variant& value) { heard.push_back(value); };
    db->AddListener("key", this, hear);
    // The inner call runs first and adds a second listener, which is removed at once by the handle
    // it returned. The first stays, so a change is heard once.
    db->RemoveListener("key", db->AddListener("key", this, hear));
    // Written past the service, yet DeleteAll has to wipe it as well.
    Preferences::SetString("somebody else's", "session");
    db->SetInt("key", 1, true);
    db->SetInt("key", 1);
    db->DeleteAll();
    // Only the digest of no lines is left.
    EXPECT_THAT(Files::Read(DataFolder::File("preferences.txt")), testing::StartsWith("#digest="));
    // The backup must be emptied too, or it would still hold the deleted values.
    EXPECT_EQ(Files::Read(DataFolder::File("preferences.txt")),
              Files::Read(DataFolder::File("preferences_backup.txt")));
    db->SetInt("key", 2);
    // Setting the same value again notifies again, the deletion sends nothing, and the listener
    // still hears the 2 set afterwards.
    EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

TEST_F(PersistenceTest, AFailingBackEndDoesNotStopTheNext) {
    struct Broken : PreferencesAdapter {
        void SetInt(const Variant&, int, bool) override { throw IoError("disk full"); }
    };
    const auto second = MakeRef<SqlitePrefsAdapter>();
    Boot({MakeRef<Broken>(), second});
    db->SetInt("key", 1);
    EXPECT_TRUE(reports.Logged("while writing: 'disk full'"));
    EXPECT_EQ(second->GetInt("key"), 1);
    // The untyped Set lets the exception out, unlike SetInt, which logs it and goes on. The second
    // back end is not reached and keeps its 1.
    EXPECT_THROW(db->Set("key", 2), IoError);
    EXPECT_EQ(second->GetInt("key"), 1);
}

TEST_F(PersistenceTest, AnAddedBackEndAndTheServiceLearnFromEachOther) {
    const auto added = MakeRef<SqlitePrefsAdapter>();
    added->SetInt("theirs", 1);
    db->SetInt("ours", 2);
    // Adding copies both ways: the service learns theirs, and the back end receives ours with the
    // value 2. After the removal it no longer gets writes, so the later 3 passes it by.
    db->AddDatabase(added);
    db->RemoveDatabase(added);
    db->SetInt("ours", 3);
    EXPECT_EQ(db->GetInt("theirs"), 1);
    EXPECT_EQ(added->GetInt("ours"), 2);
}

TEST_F(PersistenceTest, ABackEndOnTrialIsReportedOnceAndNeverBelieved) {
    // Planted before the boot and only in the store of the back end on trial, so the service must
    // act as if the key did not exist.
    SqlitePrefsAdapter().SetInt("stranger", 1);
    Boot({MakeRef<PreferencesAdapter>(), MakeRef<SqlitePrefsAdapterFuture>()});
    std::vector<std::string> payloads;
    db->OnAdapterFailed.Add(this, [&](IPersistencyService&, const AdapterFailedEventArgs& failure) {
        std::string& text = payloads.emplace_back();
        for (const auto& [name, value] : failure.Payload) {
            text += Format("{0}={1} ", name, value);
        }
    });
    db->SetFloat("fine", 0.1f);
    db->SetInt("gold", 5);
    // Changes the row behind the adapters' backs, so the trial back end disagrees with the first
    // one.
    RunSql("UPDATE KeyValuePair SET intValue = 6 WHERE key = 'gold'");

    EXPECT_EQ(db->GetFloat("fine"), 0.1f);
    // Both reads of gold give the first back end's 5 and the unknown key gives 0, hence 5 + 5 + 0
    // = 10.
    EXPECT_EQ(db->GetInt("gold") + db->GetInt("gold") + db->GetInt("stranger"), 10);
    // Three int reads leave two payloads, although two of them meet the same changed row. The
    // matching float, read before, adds none.
    EXPECT_THAT(payloads,
                ElementsAre("adapter=Sqlite storage_key=gold actual_data=5 actual_data_type=System.Int32 data=6 "
                            "data_type=System.Int64 sqlite_field_name=intValue sqlite_field_type=Int data_revision=1 ",
                            testing::EndsWith("data=N/A ")));
    EXPECT_TRUE(reports.Logged("Key: gold FinalValue: 6 FinalValueType: System.Int32 -> CompareValue: 5"));
}

TEST_F(PersistenceTest, SqliteConvertsOnlyFromText) {
    SqlitePrefsAdapter sqlite;
    sqlite.SetString("text", "12");
    sqlite.SetInt("number", 12);
    sqlite.SetBool("flag", true);
    EXPECT_EQ(sqlite.GetInt("text"), 12);
    EXPECT_TRUE(sqlite.GetBool("text", true));
    EXPECT_EQ(reports.TakeAll().size(), 1u);
    // Text converts to a number, but a number does not convert to text: the default comes back.
    EXPECT_EQ(sqlite.GetString("number", "default"), "default");
    EXPECT_TRUE(reports.Logged("'number' cannot be converted from System.Int32 to System.String"));
    // A bool has no type of its own in the table, so an untyped read returns an int.
    EXPECT_TRUE(sqlite.Get("flag").Is<int>());
    EXPECT_THROW(sqlite.Set("other", 1.5), InvalidCastError);

    // SQLite lets text sit in an integer column. Such a value must lead to the default and one
    // report, not to an exception.
    RunSql("UPDATE KeyValuePair SET intValue = 'junk'");
    EXPECT_EQ(sqlite.GetInt("number", -1), -1);
    EXPECT_EQ(reports.TakeAll().size(), 1u);
}

TEST_F(PersistenceTest, MigrationIsMarkedDoneOnlyWhenEverythingArrived) {
    PreferencesAdapter source;
    source.SetInt("first", 1);
    source.SetInt("second", 2);

    // A file of 4096 letters is no SQLite database, so this migration fails before anything is
    // copied. The file is deleted afterwards to give the next target a fresh start.
    Files::Write(DataFolder::File("_Preferences.db"), std::string(4096, 'x'));
    SqlitePrefsAdapter().MigrateFrom(source);
    Files::Delete(DataFolder::File("_Preferences.db"));
    SqlitePrefsAdapter target;
    // The trigger refuses only the key first. One missing key must be enough to leave the source
    // unmarked.
    RunSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON KeyValuePair WHEN new.key = 'first' BEGIN SELECT RAISE(FAIL, 'no'); "
        "END");
    target.MigrateFrom(source);
    EXPECT_FALSE(reports.TakeAll().empty());
    EXPECT_FALSE(source.HasKey(SqlitePrefsAdapter::MigrationCompletedKey));

    RunSql("DROP TRIGGER refuse");
    target.MigrateFrom(source);
    // The migration is marked as done by now, so the next call copies nothing and the target keeps
    // 1. Passing true ignores the mark and brings the 10 over.
    source.SetInt("first", 10);
    target.MigrateFrom(source);
    EXPECT_EQ(target.GetInt("first"), 1);
    target.MigrateFrom(source, true);
    EXPECT_EQ(target.GetInt("first"), 10);
}

}  // namespace
}  // namespace brinehold
