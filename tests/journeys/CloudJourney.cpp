#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "server/cloud/CloudSystem.h"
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

}  // namespace
}  // namespace brinehold
