/*
 * Checks that progress and identity outlast kills, failed writes, damaged files and unreadable
 * values. The tests change state through the game's services, stop the game, alter the SQLite save
 * or the preferences file from outside, then start it again and compare. Progress lives in the
 * save and its backup, while the player's id and account token live in the preferences, so the two
 * are damaged and recovered separately. Files are altered by hand after the game has stopped, and
 * paths or values needed for the comparison are taken before that.
 */
#include <algorithm>

#include "accounts/abtests/ABTestServiceConsts.h"
#include "accounts/account/IOrvoAccountService.h"
#include "accounts/account/OrvoAccountService.h"
#include "accounts/account/OrvoAccountToken.h"
#include "accounts/user/IUserService.h"
#include "accounts/user/UserService.h"
#include "compliance/attribution/MSTLAppAttributionData.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeConquestData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/DefaultDataSetupSystem.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataVersionService.h"
#include "framework/game/GameServices.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/device/Sqlite.h"
#include "server/session/NkStorageSession.h"
#include "support/AnalyticsSinkReader.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SaveJourney : public GameTest {
protected:
    /// What the save file holds under the key, read past the game.
    std::string OnDisk(const std::string& key) {
        // A connection of its own sees what has been committed to the file, not what the game
        // still holds in memory. A missing row gives an empty string, so a caller that relies on a
        // row being there has to check for that.
        Sqlite::Connection file(SaveFile());
        Sqlite::Statement query = file.Prepare("SELECT data FROM storage WHERE file = ?", {key});
        return query.Step() ? query.Text(0) : "";
    }

    // Both paths come from a service of the running game, so a test that stops the game fetches
    // them first and keeps them.
    std::filesystem::path SaveFile() { return Get<DatabaseService>().BuildDatabasePath("bh_db"); }
    std::filesystem::path BackupFile() { return Get<DatabaseService>().GetPersistentDataPath("bh_db_backup.db"); }

    /// Overwrites bytes across the file, as a failing disk would, and gives what it then holds.
    static std::string Damage(const std::filesystem::path& file) {
        std::string bytes = Files::Read(file);
        // Writes 64 bytes at 4096, 12288, 20480 and so on. A file of 20480 bytes is hit twice, at
        // 4096 and 12288. The start of the file, with SQLite's header, stays whole, and a file of
        // 4160 bytes or fewer is not changed at all.
        for (std::size_t at = 4096; at + 64 < bytes.size(); at += 8192) {
            bytes.replace(at, 64, 64, '\xde');
        }
        Files::Write(file, bytes);
        return bytes;
    }

    /// The one file of the folder whose name begins so.
    static std::filesystem::path KeptAside(const std::filesystem::path& folder, const std::string& prefix) {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The underscore and the word after it matter: "bh_db_damaged_" does not match a file
            // that begins with "bh_db_backup_damaged_", so the save and the backup can be looked
            // up apart in one folder.
            if (entry.path().filename().string().starts_with(prefix)) {
                found.push_back(entry.path());
            }
        }
        EXPECT_EQ(found.size(), 1U) << prefix;
        // With no match the check above has already failed the test, and the made-up path avoids
        // front() on an empty vector. With several matches the first one listed is returned, in
        // whatever order the directory gives.
        return found.empty() ? folder / prefix : found.front();
    }

    Ref<RuntimeCurrencyData> Wallet() { return Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    Ref<RuntimePlayerData> Record() { return Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
};

TEST_F(SaveJourney, ANewPlayerHasEveryRecordOnDisk) {
    for (const std::string key : {"player_data", "ship_data", "progression_data", "currency_data",
                                  "chapters_progression_data", "crew_data", "runtime_conquest_data"}) {
        // Each record is wrapped in an object that holds the value beside its persist and runtime
        // marks. The default_data flag below is stored without the runtime mark.
        EXPECT_THAT(OnDisk(key), AllOf(StartsWith(R"({"value":{)"), EndsWith(R"(},"persist":true,"runtime":true})")))
            << key;
    }
    EXPECT_EQ(OnDisk("default_data"), R"({"value":true,"persist":true})");
    // The stored versions form a list, and a new player's list begins with the running version.
    EXPECT_THAT(OnDisk("app_version"), HasSubstr(R"([{"version":")" + Get<DataVersionService>().ReadAppVersion()));
    EXPECT_THAT(OnDisk("progression_data"), Not(HasSubstr("pirateLevel")));

    const Ref<GameConfig> config = Get<DataProviderSystem>().GetGameConfig();
    EXPECT_EQ(Wallet()->softCurrency, config->initialSC);
    EXPECT_EQ(Wallet()->hardCurrency, config->initialHC);
    EXPECT_EQ(Wallet()->battleTokensCurrency, config->pvpMaxBattleTokens);
    EXPECT_EQ(Record()->currentShipLevelId, config->initalShip);
    EXPECT_EQ(Record()->messages.at(0)->templateId, "welcomeMessage");
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    EXPECT_GT(ship->MaxHp, 0);
    EXPECT_EQ(ship->CurrentHp, ship->MaxHp);
}

TEST_F(SaveJourney, ProgressOutlastsAKillAfterEitherFlush) {
    Get<RuntimeCurrencyDataService>().GainSC(250);
    Get<InventoryService>().AddItem("rope", 3);
    Get<RuntimeConquestDataService>().TryAddConqueredObject("first_bay");
    const int gold = Wallet()->softCurrency;
    // Writes just these two records. The conquest stays in memory, which the next check confirms,
    // so the kill below loses it while the gold and the rope survive.
    Get<DatabaseService>().FlushKeys({"currency_data", "player_data"});
    EXPECT_THAT(OnDisk("runtime_conquest_data"), Not(HasSubstr("first_bay")));
    player.Kill();
    player.Start();
    player.WaitUntilStarted();
    EXPECT_EQ(Wallet()->softCurrency, gold);
    EXPECT_EQ(Get<InventoryService>().GetItemQuantity("rope"), 3);

    // TryAddConqueredObject returns true when the object is new, so this call both proves that the
    // kill lost the first conquest and adds it again for the full flush. After the second kill the
    // same call returns false, because the conquest was saved.
    EXPECT_TRUE(Get<RuntimeConquestDataService>().TryAddConqueredObject("first_bay"));
    Get<DatabaseService>().Flush();
    player.Kill();
    player.Start();
    player.WaitUntilStarted();
    EXPECT_FALSE(Get<RuntimeConquestDataService>().TryAddConqueredObject("first_bay"));
    EXPECT_EQ(Wallet()->softCurrency, gold);
}

TEST_F(SaveJourney, AnOlderSaveIsBroughtUpToDateAtTheNextStart) {
    // Replaces the whole version list with a single older entry. The start that follows has to add
    // to the list, not overwrite it, so both versions are looked for on disk.
    Get<DatabaseService>().Set("app_version", JsonValue::Parse(R"([{"version": "0.26.0"}])"), true, true);
    player.Restart();
    EXPECT_TRUE(Get<DataVersionService>().HasVersion("0.27.0"));
    EXPECT_THAT(OnDisk("app_version"), AllOf(HasSubstr("0.26.0"), HasSubstr("0.27.0")));
}

TEST_F(SaveJourney, AFullDiskIsAnnouncedAndProgressIsSavedOnceThereIsRoom) {
    // Brings the disk to a known state first, so that the wallet row and the backup read here can
    // be compared after the failed save.
    Get<DatabaseService>().Flush();
    const std::string walletOnDisk = OnDisk("currency_data");
    const std::string backup = Files::Read(BackupFile());
    // The trigger is stored in the database file, so it also stops inserts made over the game's
    // own connection. Reads still work, which lets OnDisk look at the old row.
    Sqlite::Connection(SaveFile())
        .Run("CREATE TRIGGER no_room BEFORE INSERT ON storage BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");

    Get<RuntimeCurrencyDataService>().GainSC(250);
    const int gold = Wallet()->softCurrency;

    // The test asks for no flush here: the game has to try to save the new gold by itself and
    // announce the failure.
    player.WaitFor("information_panel");
    EXPECT_THAT(player.TextOf("information_panel"), HasSubstr("Your progress could not be saved."));
    EXPECT_EQ(OnDisk("currency_data"), walletOnDisk);
    // A failed save must leave the backup as it was. Comparing inside EXPECT_TRUE keeps a failure
    // from printing two binary files.
    EXPECT_TRUE(Files::Read(BackupFile()) == backup);
    player.WaitUntil(
        "the failure to reach analytics",
        [&] {
            // The reader is built anew on each poll, so payloads that arrive during the wait are
            // seen.
            return std::ranges::any_of(
                AnalyticsSinkReader(player.Backend()).Payloads("generic_error"),
                [](const JsonValue& error) { return error["id"].ToString() == "database_save_failed"; });
        },
        120);

    // Nothing more is earned once the trigger is gone, so the 250 can outlast the restart only if
    // the game writes what it could not write before.
    Sqlite::Connection(SaveFile()).Run("DROP TRIGGER no_room");
    player.Restart();
    EXPECT_EQ(Wallet()->softCurrency, gold);
}

TEST_F(SaveJourney, ADamagedSaveGivesWayToItsBackup) {
    Get<RuntimeCurrencyDataService>().GainSC(250);
    const int gold = Wallet()->softCurrency;
    // The flush has to come before the damage: the backup must already hold the new gold for the
    // restored wallet to match.
    Get<DatabaseService>().Flush();
    const std::string userId = GameServices::User()->GetUserId();
    const std::filesystem::path saveFile = SaveFile();
    player.Kill();
    // The damaged bytes are kept in order to check later that the game set the file aside
    // unchanged.
    const std::string damaged = Damage(saveFile);

    player.Start();
    player.WaitUntilStarted();
    EXPECT_EQ(player.reports.Take("database_restored_from_backup"), 1);
    player.WaitFor("information_panel");
    EXPECT_EQ(player.TextOf("information_panel/infoText"),
              "Your save was damaged, so your last voyage was restored from its backup.");
    player.Tap("information_panel/okButton");
    player.WaitUntilGone("information_panel");
    EXPECT_EQ(Wallet()->softCurrency, gold);
    EXPECT_EQ(GameServices::User()->GetUserId(), userId);
    EXPECT_TRUE(Files::Read(KeptAside(saveFile.parent_path(), "bh_db_damaged_")) == damaged);

    // The backup follows the restored save again, and the next start says nothing.
    Get<RuntimeCurrencyDataService>().GainSC(5);
    Get<DatabaseService>().Flush();
    EXPECT_TRUE(Files::Read(BackupFile()) == Files::Read(saveFile));
    player.Restart();
    EXPECT_EQ(Wallet()->softCurrency, gold + 5);
    EXPECT_FALSE(player.Sees("information_panel"));
}

TEST_F(SaveJourney, ASaveDamagedWithItsBackupIsKeptAsideAndCalledDamaged) {
    const std::string userId = GameServices::User()->GetUserId();
    const std::filesystem::path saveFile = SaveFile();
    const std::filesystem::path backupFile = BackupFile();
    player.Quit();
    const std::string damagedSave = Damage(saveFile);
    const std::string damagedBackup = Damage(backupFile);

    player.Start();
    // With no readable copy the start must stop and wait for the player's choice, so the wait for
    // it ends in an error. The checks after it read the words on the screen, which must blame the
    // save and not the connection.
    EXPECT_THAT([&] { player.WaitUntilStarted(); }, testing::ThrowsMessage<DriverError>(HasSubstr("Neither the save")));
    EXPECT_TRUE(
        player.Sees(Target::Text("Your save is damaged, and no backup of it could be read. What was left is kept "
                                 "aside in the game's folder, and you can begin a new voyage.")));
    EXPECT_FALSE(player.Sees(Target::Text("The game could not start. Check your connection and try again.")));
    EXPECT_TRUE(Files::Read(KeptAside(saveFile.parent_path(), "bh_db_damaged_")) == damagedSave);
    EXPECT_TRUE(Files::Read(KeptAside(backupFile.parent_path(), "bh_db_backup_damaged_")) == damagedBackup);

    player.Tap("newVoyageButton");
    player.WaitUntilStarted();
    // The id is kept in the preferences, which were not damaged, so a new voyage begins under the
    // same user.
    EXPECT_EQ(GameServices::User()->GetUserId(), userId);
    // KeptAside expects exactly one match, so this also shows that the new voyage neither replaced
    // the files set aside nor added others.
    EXPECT_TRUE(Files::Read(KeptAside(saveFile.parent_path(), "bh_db_damaged_")) == damagedSave);
    EXPECT_TRUE(Files::Read(KeptAside(backupFile.parent_path(), "bh_db_backup_damaged_")) == damagedBackup);
}

TEST_F(SaveJourney, DamagedPreferencesComeBackFromTheirCopyWithThePlayersIdentity) {
    const std::string userId = GameServices::User()->GetUserId();
    const std::string token = Preferences::GetString(OrvoAccountService::TokenKey);
    const std::filesystem::path file = player.Folder() / "preferences.txt";
    player.Kill();
    std::string damaged = Files::Read(file);
    // Overwrites the first seven letters of the key with seven others, so the file keeps its
    // length and the key becomes "garbledvice_UserId". If the key were not in the file, replace
    // would throw and fail the test.
    damaged.replace(damaged.find("userService_UserId"), 7, "garbled");
    Files::Write(file, damaged);

    player.Start();
    player.WaitUntilStarted();
    EXPECT_EQ(player.reports.Take("restored from"), 1);
    EXPECT_EQ(GameServices::User()->GetUserId(), userId);
    EXPECT_EQ(Preferences::GetString(OrvoAccountService::TokenKey), token);
    EXPECT_EQ(Files::Read(player.Folder() / "preferences.txt.damaged"), damaged);
}

TEST_F(SaveJourney, PreferencesDamagedPastRepairAreSaidToBeBeforeANewPlayerIsMade) {
    const std::string userId = GameServices::User()->GetUserId();
    const std::string token = Preferences::GetString(OrvoAccountService::TokenKey);
    player.Quit();
    // Every line still reads, but the ids and the token are garbled, as a failing disk leaves them.
    const auto garble = [good = Files::Read(player.Folder() / "preferences.txt")](const std::string& with) {
        std::string text = good;
        for (const std::string key :
             {UserServiceConsts::PersistencyUserIdKey, OrvoAccountService::TokenKey, "mstl-attribution-app-data"}) {
            const std::string line = "\n" + key + "=string ";
            // Skips three characters of the value and overwrites as many as the mark has:
            // "abcdefgh" becomes "abczzfgh" with "zz" and "abcQefgh" with "Q". Each key has to
            // stand at the start of a line other than the first, since the search includes the
            // line break before it.
            text.replace(text.find(line) + line.size() + 3, with.size(), with);
        }
        return text;
    };
    const std::string damaged = garble("zz");
    const std::string damagedCopy = garble("Q");
    Files::Write(player.Folder() / "preferences.txt", damaged);
    // The copy is damaged as well, with another mark, so neither file can restore the other and
    // each can be recognised when it is set aside.
    Files::Write(player.Folder() / "preferences_backup.txt", damagedCopy);

    player.Start();
    player.WaitFor("lostPreferencesPanel");
    EXPECT_EQ(player.reports.Take("Damaged preferences"), 1);
    EXPECT_THAT(player.TextOf("lostPreferencesPanel"),
                HasSubstr("The game's settings on this device were damaged and could not be restored, so it may "
                          "start here as a new player."));
    // Gives the game time to go on by itself. No user id may be stored until the player has
    // agreed, so that a new player is not made behind the panel.
    player.Wait(5);
    EXPECT_FALSE(Preferences::HasKey(UserServiceConsts::PersistencyUserIdKey));
    EXPECT_EQ(Files::Read(player.Folder() / "preferences.txt.damaged"), damaged);

    player.Tap("goOnButton");
    player.WaitUntilStarted();
    // An id read from either damaged file would carry that file's mark, so the new one is checked
    // against both marks as well as the old id.
    EXPECT_THAT(GameServices::User()->GetUserId(), AllOf(Not(userId), Not(HasSubstr("zz")), Not(HasSubstr("Q"))));
    // A new account, since the garbled token could only be refused.
    EXPECT_THAT(OrvoAccountToken::GetGameAccountId(Preferences::GetString(OrvoAccountService::TokenKey)),
                testing::AllOf(Not(OrvoAccountToken::GetGameAccountId(token)), Not("")));
    EXPECT_EQ(Files::Read(player.Folder() / "preferences.txt.damaged"), damaged);
    EXPECT_EQ(Files::Read(player.Folder() / "preferences_backup.txt.damaged"), damagedCopy);
    // Both damaged files are set aside and the backup is written anew, so the restart below finds
    // nothing to warn about.
    EXPECT_NE(Files::Read(player.Folder() / "preferences_backup.txt"), damagedCopy);
    player.Restart();
    EXPECT_FALSE(player.Sees("lostPreferencesPanel"));
}

// The file is sound, as the game wrote it, but one value in it cannot be read by the service that wrote it.
TEST_F(SaveJourney, AStoredValueThatDoesNotReadIsReportedAndTheStartGoesOnWithoutIt) {
    struct Case {
        const char* key;
        const char* value;
        const char* report;
    };
    for (const Case& garbled : {
             Case{OrvoAccountService::TokenKey, "garbled", "names no account"},
             Case{MSTLAttributionServiceConsts::PersistencyAppAttributionData, R"({"fit":)", "JsonError"},
             Case{OrvoAccountService::LinkedLocalAuthIdsKey, "{", "JsonError"},
             Case{ABTestServiceConsts::ConfigKey, "[", "JsonError"},
             Case{NkStorageSession::PrefKeyName, "garbled", ""},
         }) {
        // Read anew in each round, because the first case costs the player the account and later
        // rounds must compare with the one that replaced it.
        const std::string account = GameServices::OrvoAccountService()->GetGameAccountId();
        Preferences::SetString(garbled.key, garbled.value);
        player.Quit();
        // Makes sure the garbled value reached the file, where key and value are percent-encoded.
        // Otherwise the start below would have nothing to cope with and the round would pass
        // without testing anything.
        ASSERT_THAT(Files::Read(player.Folder() / "preferences.txt"),
                    HasSubstr(Encoding::PercentEncode(garbled.key) + "=string " +
                              Encoding::PercentEncode(garbled.value) + "\n"));

        player.Start();
        player.WaitUntilStarted();
        // An empty report marks a case for which no particular report is looked for.
        if (*garbled.report != '\0') {
            EXPECT_GE(player.reports.Take(garbled.report), 1) << garbled.key;
        }
        EXPECT_NE(Preferences::GetString(garbled.key), garbled.value) << garbled.key;
        // Only the token's own account is lost with it.
        EXPECT_EQ(GameServices::OrvoAccountService()->GetGameAccountId() == account,
                  garbled.key != std::string(OrvoAccountService::TokenKey))
            << garbled.key;
        // The second start must be silent, which shows that the bad value was cleared for good and
        // is not met again at each start.
        player.Restart();
        EXPECT_THAT(player.reports.TakeAll(), testing::IsEmpty()) << garbled.key;
    }
}

// The island's record is read only once the level loads, long after the start has first written the save.
TEST_F(SaveJourney, AStartRefusedByADamagedIslandKeepsTheBackupOfTheLastGoodOne) {
    const std::string island = "runtime_" + Record()->currentIslandLevelId;
    const std::string goodRow = OnDisk(island);
    // OnDisk gives an empty string for a missing row. This row is put back later, so the test
    // cannot go on without it.
    ASSERT_NE(goodRow, "");
    const std::filesystem::path saveFile = SaveFile();
    const std::filesystem::path backupFile = BackupFile();
    player.Quit();
    // Read after the quit, so that whatever the game writes while closing is already in it.
    const std::string backup = Files::Read(backupFile);
    // The database and the JSON both stay well formed; only the content of this one record is
    // wrong. The file therefore opens normally, and the start fails later, with an error that
    // names the record.
    Sqlite::Connection(saveFile).Run("UPDATE storage SET data = ? WHERE file = ?",
                                     {R"({"value":{"runtimeGridObjects":7},"persist":true})", island});

    player.Start();
    EXPECT_THAT([&] { player.WaitUntilStarted(); }, testing::ThrowsMessage<DriverError>(HasSubstr(island)));
    player.Quit();
    // The refused start must not have copied its save over the backup, or the last good state
    // would be lost.
    EXPECT_TRUE(Files::Read(backupFile) == backup);

    Sqlite::Connection(saveFile).Run("UPDATE storage SET data = ? WHERE file = ?", {goodRow, island});
    player.Start();
    player.WaitUntilStarted();
    // Once a start succeeds the backup moves on. This also shows that the equality above came from
    // the refusal and not from a backup that is never renewed.
    EXPECT_FALSE(Files::Read(backupFile) == backup);
}

}  // namespace
}  // namespace brinehold
