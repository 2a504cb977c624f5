/*
 * Helpers for journeys that play with more than one installation. Each makes the right player
 * current before it touches a service, because the game services are reached through whichever
 * player is current. Cloud reads are asynchronous, so the player is played on until the answer is
 * there.
 */
#include "support/CloudSaves.h"

#include <optional>

#include "accounts/account/IOrvoAccountService.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "platform/device/Preferences.h"
#include "server/cloud/CloudService.h"
#include "server/session/NkStorageSession.h"
#include "server/storage/NkStorageInstance.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_save_panel.h"

namespace brinehold {
namespace {

constexpr char AccountTokenKey[] = "orvoaccount_token";

CloudValues CloudSave(Player& player) {
    player.MakeCurrent();
    // The task is kept outside the wait, since the condition polls it on each turn and the values
    // are taken from its result afterwards.
    const Task<StorageSetResult> read = player.Get<CloudService>().StorageInstance()->GetStorageSet(std::nullopt);
    player.WaitUntil("the cloud", [&] { return read.IsCompleted(); });
    return read.Result().values;
}

}  // namespace

std::string CloudPanelState(Player& player) {
    player.MakeCurrent();
    const auto panel =
        player.Get<GUIService>().GetPanelView<CloudSavePanelViewPresenter>(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
    return panel ? panel->state : "";
}

bool CloudHasGold(Player& player, int gold) {
    const CloudValues cloud = CloudSave(player);
    const CloudValue* currency = cloud.TryGet("currency_data");
    return currency && currency->value.find("\"softCurrency\":" + std::to_string(gold)) != std::string::npos;
}

void UseAccountOf(Player& owner, Player& other) {
    owner.MakeCurrent();
    // The token is copied out while the owner is current; after the switch the same static call
    // would speak for the other player.
    const std::string token = GameServices::OrvoAccountService()->GetOrvoAccountToken();
    other.MakeCurrent();
    GameServices::DB()->SetString(AccountTokenKey, token, true);
    // As the account switch does, the old account's log-in at the game server goes.
    Preferences::DeleteKey(NkStorageSession::PrefKeyName);
    // Saved before the restart, so that the next start finds the key gone.
    Preferences::Save();
    other.Restart();
}

}  // namespace brinehold
