#include <gtest/gtest.h>

#include "accounts/account/IOrvoAccountService.h"
#include "app/base/Constants.h"
#include "backend/LocalBackend.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "platform/device/Preferences.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char AccountTokenKey[] = "orvoaccount_token";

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

std::string CloudPanelState(Player& player) {
    player.MakeCurrent();
    const auto panel =
        player.Get<GUIService>().GetPanelView<CloudSavePanelViewPresenter>(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
    return panel ? panel->state : "";
}

CloudValues CloudSave(Player& player) {
    player.MakeCurrent();
    const Task<StorageSetResult> read = player.Get<CloudService>().StorageInstance()->GetStorageSet(std::nullopt);
    player.WaitUntil("the cloud", [&] { return read.IsCompleted(); });
    return read.Result().values;
}

bool CloudHasGold(Player& player, int gold) {
    const CloudValues cloud = CloudSave(player);
    const CloudValue* currency = cloud.TryGet("currency_data");
    return currency && currency->value.find("\"softCurrency\":" + std::to_string(gold)) != std::string::npos;
}

/// Logs the installation in to the first one's account, as a second device of the same player would be.
void UseAccountOf(Player& owner, Player& other) {
    owner.MakeCurrent();
    const std::string token = GameServices::OrvoAccountService()->GetOrvoAccountToken();
    other.MakeCurrent();
    GameServices::DB()->SetString(AccountTokenKey, token, true);
    // As the account switch does, the old account's log-in at the game server goes.
    Preferences::DeleteKey(NkStorageSession::PrefKeyName);
    Preferences::Save();
    other.Restart();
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
