/*
 * Exercises what the program keeps on disk: plain files, assets, the locked data folder,
 * preferences, settings and the database. The tests work in the data folder of the fixture, and
 * Restart stands for ending the application and starting it again, so what is read afterwards has
 * to come from the files. Many cases damage a file or make a step fail, then check that the old
 * content, a good copy or a clear error is what remains.
 */
#include <optional>

#include "platform/device/Assets.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/device/Sqlite.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using StorageTest = ApplicationTest;

bool IsPrivate(const fs::path& file) {
    // The comparison is exact, so one extra bit for the group, for others or for execution makes
    // it fail.
    return fs::status(file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldContent) {
    const fs::path file = DataFolder::File("deep/er/note");
    Files::Write(file, "old");
    EXPECT_TRUE(IsPrivate(file));
    // A folder standing where the write puts its draft makes the write fail before the file itself
    // is touched.
    fs::create_directory(file.string() + ".draft");
    EXPECT_THAT([&] { Files::Write(file, "new"); }, ThrowsMessage<IoError>(HasSubstr(file.string())));
    EXPECT_EQ(Files::Read(file), "old");
}

// The copy is made by the system a block at a time, and one over a longer file must leave none of the old bytes.
TEST_F(StorageTest, CopiesReplaceTheWholeFileAndAMissingSourceChangesNothing) {
    // The odd 17 bytes leave a partial block at the end. Marks 4099 bytes apart drift by three
    // bytes against blocks of 4096, so a block that is lost or put in the wrong place changes the
    // content.
    std::string large(3 * 1024 * 1024 + 17, 'x');
    for (std::size_t index = 0; index < large.size(); index += 4099) {
        large.at(index) = static_cast<char>('a' + index % 26);
    }
    const fs::path source = DataFolder::File("source");
    const fs::path target = DataFolder::File("copies/target");
    for (const auto copy : {Files::Copy, Files::CopyUnsynced}) {
        Files::Write(source, large);
        Files::Write(target, large + "tail");
        copy(source, target);
        // EXPECT_EQ would print both strings of three megabytes on a mismatch.
        EXPECT_TRUE(Files::Read(target) == large);
        EXPECT_TRUE(IsPrivate(target));

        Files::Write(source, "short");
        copy(source, target);
        EXPECT_EQ(Files::Read(target), "short");

        // With the source gone the copy must fail without emptying the target or leaving a draft
        // behind. The next round writes the source anew for the other copy function.
        Files::Delete(source);
        EXPECT_THROW(copy(source, target), IoError);
        EXPECT_EQ(Files::Read(target), "short");
        EXPECT_FALSE(Files::Exists(target.string() + ".draft"));
    }
}

TEST_F(StorageTest, AssetsComeFromMemoryThenEachFolderAndNeverFromOutside) {
    // Each file holds its own name, so the text that is read tells which folder it came from.
    for (const char* name :
         {"first/art/a.svg", "second/art/a.svg", "second/art/sea/b.svg", "second/art/c.txt", "secret"}) {
        Files::Write(DataFolder::File(name), name);
    }
    // The order of this list is the order of the search, and the folder in the middle does not
    // exist, which must not disturb the ones around it.
    options.contentFolders = {DataFolder::File("first"), DataFolder::File("missing"), DataFolder::File("second")};
    Restart();
    Assets::Add("art/c.txt", "from memory");
    Assets::Add("art/0.svg", "");
    // The name begins with the same three letters but lies outside the folder, so a listing by
    // bare prefix would wrongly include it.
    Assets::Add("artist.svg", "");

    EXPECT_EQ(Assets::Read("art/a.svg"), "first/art/a.svg");
    EXPECT_EQ(Assets::Read("art/c.txt"), "from memory");
    // Names from memory and from both folders are merged in sorted order, and art/a.svg appears
    // once although two folders have it.
    EXPECT_THAT(Assets::List("art", ".svg"), testing::ElementsAre("art/0.svg", "art/a.svg", "art/sea/b.svg"));
    // Both addresses lead to a file that exists, one by climbing out of a content folder and one
    // by its absolute path, so the error comes from the rule and not from a missing file.
    for (const std::string& address : {std::string("art/../../secret"), DataFolder::File("secret").string()}) {
        EXPECT_THROW(Assets::Read(address), ContentError) << address;
    }
    EXPECT_TRUE(Assets::List("..").empty());
}

TEST_F(StorageTest, ADataFolderHasOneUserAtATime) {
    {
        const DataFolder first(dataFolder.Path());
        EXPECT_THAT([&] { DataFolder second(dataFolder.Path()); }, ThrowsMessage<IoError>(HasSubstr("Another copy")));
    }
    // The folder is free again once the first holder has gone out of scope.
    const DataFolder next(dataFolder.Path());
    EXPECT_THROW(DataFolder(DataFolder::File("lock/below")), IoError);
}

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirKinds) {
    // The file keeps one line for each entry in the form count=int 3, so an equals sign or a line
    // break in a key or value has to be escaped to come back whole.
    Preferences::SetString("odd= key\n", "line\nbreak %");
    Preferences::SetString("empty", "");
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("volume", 0.1f);
    Restart();
    EXPECT_EQ(Preferences::GetString("odd= key\n"), "line\nbreak %");
    // An empty text that was stored is not the same as a missing key, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // The key exists as an integer, and asking for another kind gives the fallback instead of the
    // text -7.
    EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
    EXPECT_TRUE(IsPrivate(DataFolder::File("preferences.txt")));
}

TEST_F(StorageTest, DamagedPreferencesComeBackFromTheirLastGoodCopy) {
    Preferences::SetString("id", "mine");
    Preferences::SetInt("count", 3);
    Preferences::Save();
    const fs::path file = DataFolder::File("preferences.txt");
    const std::string good = Files::Read(file);
    std::string renamed = good;
    renamed.replace(renamed.find("id="), 3, "ie=");
    const std::string cut = good.substr(0, good.find('\n') + 1);
    // Damage that leaves every line readable shows through the digest, and a cut through the digest's absence.
    for (const std::string& damaged :
         {renamed, cut, good + "ie=int 1\n", std::string("\xff\xfe"), std::string("missing")}) {
        // The damage is done after the restart and before the first request, so the preferences
        // have to be read on first use. Reading them earlier would find the good file and report
        // nothing.
        Restart();
        if (damaged == "missing") {
            fs::remove(file);
        } else {
            Files::Write(file, damaged);
        }

        EXPECT_EQ(Preferences::GetString("id"), "mine") << damaged;
        EXPECT_EQ(Preferences::GetInt("count"), 3);
        EXPECT_FALSE(Preferences::HasKey("ie"));
        EXPECT_FALSE(Preferences::WereLost());
        EXPECT_EQ(reports.Take("restored from"), 1);
        // Repair also puts the file on disk right, byte for byte, while the damaged bytes are kept
        // beside it. A missing file leaves nothing to keep.
        EXPECT_EQ(Files::Read(file), good);
        if (damaged != "missing") {
            EXPECT_EQ(Files::Read(DataFolder::File("preferences.txt.damaged")), damaged);
        }
    }
}

// Past repair, a line that still reads may hold a garbled value, so none is kept.
TEST_F(StorageTest, DamagedPreferencesWithoutAGoodCopyStartEmptyAndAreKeptAside) {
    Preferences::SetString("id", "mine");
    Preferences::SetInt("count", 3);
    Preferences::Save();
    std::string garbled = Files::Read(DataFolder::File("preferences.txt"));
    // The replacement has the same length and still reads as text, so the digest is the one thing
    // that gives it away.
    garbled.replace(garbled.find("mine"), 4, "mane");
    struct Case {
        std::string text;
        std::optional<std::string> lastGoodCopy;
        std::string damage;
    };
    // The three rounds have no copy at all, a copy that reads well but carries no digest, and a
    // copy garbled like the file. None of them counts as good.
    for (const Case& damaged : {
             Case{"id=string mine\ncount=int three\n", std::nullopt, "preferences.txt:2"},
             Case{"id=string mine\ncount=int three\n", "id=string mine\n", "preferences.txt:2"},
             Case{garbled, garbled, "the digest does not match"},
         }) {
        Restart();
        Files::Write(DataFolder::File("preferences.txt"), damaged.text);
        // The save before the loop, and the one in each round, may leave a good copy that would
        // repair the file, so it is removed before the copy of this case is put in place.
        Files::Delete(DataFolder::File("preferences_backup.txt"));
        if (damaged.lastGoodCopy) {
            Files::Write(DataFolder::File("preferences_backup.txt"), *damaged.lastGoodCopy);
        }
        // The line for id reads without fault in the first two cases and is dropped all the same.
        EXPECT_FALSE(Preferences::HasKey("id")) << damaged.text;
        EXPECT_FALSE(Preferences::HasKey("count"));
        EXPECT_EQ(reports.Take(damaged.damage), 1);
        EXPECT_TRUE(Preferences::WereLost());
        EXPECT_EQ(Files::Read(DataFolder::File("preferences.txt.damaged")), damaged.text);
        // The first save writes over both files; a damaged copy is kept aside as the file is.
        Preferences::SetInt("count", 4);
        Preferences::Save();
        const fs::path damagedCopy = DataFolder::File("preferences_backup.txt.damaged");
        EXPECT_EQ(Files::ReadIfExists(damagedCopy), damaged.lastGoodCopy);
        Restart();
        EXPECT_EQ(Preferences::GetInt("count"), 4);
        EXPECT_FALSE(Preferences::WereLost());
        // Deleting the preferences also removes what was kept aside, so the next round starts
        // without leftovers.
        Preferences::DeleteAll();
        EXPECT_FALSE(Files::Exists(DataFolder::File("preferences.txt.damaged")));
        EXPECT_FALSE(Files::Exists(damagedCopy));
    }
}

TEST_F(StorageTest, SettingsAreOverriddenFromTheDataFolder) {
    const auto load = [&](const std::string& overrides) {
        Files::Write(DataFolder::File("settings.json"), overrides);
        // The built-in table comes first, the folder with settings.json second, and the address
        // that replaces {backend} third.
        return SettingsTable(R"({"crm.url": "{backend}/crm", "crm.key": "usual"})", dataFolder.Path(),
                             "http://host:1/");
    };
    const SettingsTable settings = load(R"({"crm.key": "mine"})");
    // The slash that ends the address and the one that starts /crm must become a single slash.
    EXPECT_EQ(settings.Get("crm.url"), "http://host:1/crm");
    EXPECT_EQ(settings.Get("crm.key"), "mine");
    EXPECT_THROW(settings.Get("crm.other"), ContentError);
    // In turn: broken JSON, an array in place of an object, a value that is not text, and a
    // misspelt key that the built-in table does not have.
    for (const char* malformed : {"{", "[]", R"({"crm.key": {}})", R"({"crm.kye": "mine"})"}) {
        EXPECT_THAT([&] { load(malformed); },
                    ThrowsMessage<Error>(HasSubstr(DataFolder::File("settings.json").string())));
    }
}

TEST_F(StorageTest, SqliteUndoesWhatWasNotCommitted) {
    Sqlite::Connection database(DataFolder::File("test.db"));
    database.Run("CREATE TABLE notes (text TEXT PRIMARY KEY)");
    // The zero byte at index 24 has one more character after it, so a text handled as a C string
    // would come back shorter. The quote at the front would end a literal if the value were pasted
    // into the statement.
    const std::string hostile("'); DROP TABLE notes; --\0!", 26);
    Sqlite::Transaction outer(database);
    database.Run("INSERT INTO notes VALUES (?)", {hostile});
    {
        // This transaction ends without a commit, which takes back its own row and leaves the row
        // of the outer one. The refused duplicate in between must not spoil the outer commit.
        const Sqlite::Transaction inner(database);
        database.Run("INSERT INTO notes VALUES (?)", {"undone"});
        EXPECT_THROW(database.Run("INSERT INTO notes VALUES (?)", {hostile}), Sqlite::Failure);
    }
    outer.Commit();

    // A second connection sees committed rows only, so the single row it finds proves both the
    // commit and the undoing.
    Sqlite::Connection reopened(DataFolder::File("test.db"));
    Sqlite::Statement rows = reopened.Prepare("SELECT text FROM notes");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Text(0), hostile);
    EXPECT_FALSE(rows.Step());
    EXPECT_TRUE(IsPrivate(DataFolder::File("test.db")));
}

}  // namespace
}  // namespace brinehold
