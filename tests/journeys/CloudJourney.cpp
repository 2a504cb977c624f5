#include <gtest/gtest.h>

#include "app/base/constants/DataKeys.h"
#include "backend/LocalBackend.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DBData.h"
#include "data/store/DatabaseService.h"
#include "platform/async/Time.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "server/storage/NkStorageInstance.h"
#include "support/CloudSaves.h"
#include "support/Player.h"

namespace brinehold {
namespace {

int Gold(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
}

/// Plays on: more gold and a long time at sea, and saves with an upload.
void Play(Player& player, int gold) {
    player.MakeCurrent();
    player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = gold;
    player.Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->totalPlayedTime += 500;
    player.Get<DatabaseService>().Flush(true);
}

TEST(CloudJourney, ASecondDeviceTakesTheSaveOverAndTheFirstReclaimsIt) {
    Player anne;
    Play(anne, 777);
    anne.WaitUntil("the upload", [&] { return CloudHasGold(anne, 777); });

    Player tablet(anne);
    UseAccountOf(anne, tablet);
    tablet.WaitUntil("the cloud save", [&] { return CloudPanelState(tablet) == "cloud_loaded"; });
    // The player reads the panel before confirming; meanwhile the game has asked for the server's time.
    tablet.Wait(1);
    tablet.Reload();
    EXPECT_EQ(Gold(tablet), 777);

    // The phone has lost the save: it stops saving until the player takes it back.
    anne.WaitUntil("the conflict", [&] { return CloudPanelState(anne) == "device_conflict"; });
    EXPECT_FALSE(anne.Get<CloudSystem>().IsCloudSaveEnabled());
    Play(anne, 5);
    Play(tablet, 900);
    tablet.WaitUntil("the tablet's upload", [&] { return CloudHasGold(tablet, 900); });

    anne.MakeCurrent();
    anne.Get<CloudSystem>().Reconnect();
    anne.WaitUntil("the phone's reload of the cloud", [&] { return CloudPanelState(anne) == "cloud_loaded"; });
    anne.Wait(1);
    anne.Reload();
    EXPECT_EQ(Gold(anne), 900);
    tablet.WaitUntil("the tablet's conflict", [&] { return CloudPanelState(tablet) == "device_conflict"; });
}

TEST(CloudJourney, AnUploadThatTheBackendDropsIsSentAgainLater) {
    Player player;
    player.WaitUntil("the first upload", [&] { return CloudHasGold(player, Gold(player)); });
    player.Backend().SetDown(true);
    Play(player, 4321);
    player.Wait(2);
    player.Backend().SetDown(false);

    // The next save asks the cloud first, finds it older, and sends everything.
    player.Wait(3);
    player.Get<DatabaseService>().Flush(true);
    player.WaitUntil("the upload", [&] { return CloudHasGold(player, 4321); });
    player.reports.TakeAll();
}

TEST(CloudJourney, ACloudSaveDatedAheadOfTheClockIsLoadedOnceAndThenKeepsTheProgressMadeSince) {
    Player player;
    player.WaitUntil("the first upload", [&] { return CloudHasGold(player, Gold(player)); });
    // The cloud's copy was saved by a clock a day ahead of this one, with neither play time nor experience to go by.
    const auto entry = [](const std::string& value) {
        DBData data;
        data.value = value;
        data.persist = true;
        return data.ToJson();
    };
    const std::string ahead = std::to_string((Time::UtcNow() + TimeSpan::FromDays(1)).ToUnixMilliseconds());
    const auto dated = player.Get<CloudService>().StorageInstance()->PostSetToStorage(
        {{Constants::DB_KEY_LAST_TIME_SAVED, entry(ahead)},
         {Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME, entry("0")},
         {Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP, entry("0")}});
    player.WaitUntil("the dated copy", [&] { return dated.IsCompleted(); });

    player.Restart(TimeSpan::FromMinutes(1));
    player.WaitUntil("the cloud's copy", [&] { return CloudPanelState(player) == "cloud_loaded"; });
    player.Wait(1);
    player.Reload();
    Play(player, 4242);
    player.WaitUntil("the upload", [&] { return CloudHasGold(player, 4242); });
    for (int start = 0; start < 2; ++start) {
        player.Restart(TimeSpan::FromMinutes(1));
        player.Wait(5);
        EXPECT_NE(CloudPanelState(player), "cloud_loaded") << "start " << start;
        EXPECT_EQ(Gold(player), 4242) << "start " << start;
    }
    player.reports.TakeAll();
}

}  // namespace
}  // namespace brinehold
