/*
 * Fills a leaderboard row from one record and opens that captain's profile on request. Setup can
 * be called again with another record, so it renews the request lifetime and drops a cached
 * profile that belongs to someone else. OnInfoButton shows the cached profile if there is one and
 * otherwise fetches and keeps it.
 */
#include "online_ui/pvp/PvpLeaderboardCardViewPresenter.h"

#include "data/records/save/RuntimeProfileData.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpProfileLookup.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(PvpLeaderboardCardViewPresenter);

void PvpLeaderboardCardViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
}

void PvpLeaderboardCardViewPresenter::Setup(const PvpLeaderboardRecordData& record) {
    // Comes before the new record is stored, so that a fetch begun for the former captain isn't
    // tied to the lifetime used for this one.
    request.Renew();
    pvpLeaderboardRecordData = record;
    // The same captain in the next listing keeps the profile fetched for them.
    if (runtimeProfileData && runtimeProfileData->id != record.id) {
        runtimeProfileData = nullptr;
    }
    rankText->SetText(Format("{0}.", record.rank));
    // Metadata may be null; the level then reads 0.
    pirateLevelText->SetText(
        ToText(record.pvpLeaderboardRecordMetadata ? record.pvpLeaderboardRecordMetadata->pirateLevel : 0));
    playerNameText->SetText(ShownPlayerName(record.playerName));
    trophyText->SetText(ToText(record.trophyCount));
    const Ref<RuntimeProfileData> own = pvpService->currentProfileData;
    // While the player's own profile is null no row counts as theirs, so the info button stays
    // usable and the frame hidden.
    const bool isLocalPlayer = own && own->id == record.id;
    infoButton->SetInteractable(!isLocalPlayer);
    infoMark->SetActive(!isLocalPlayer);
    localPlayerFrame->SetActive(isLocalPlayer);
}

void PvpLeaderboardCardViewPresenter::OnInfoButton() {
    if (runtimeProfileData) {
        PvpProfileLookup::Show(runtimeProfileData);
        return;
    }
    PvpProfileLookup::Fetch(
        request, pvpLeaderboardRecordData.id, "[PvP] Leaderboard Profile Info",
        "Exception caught while getting leaderboard profile: ",
        [this](const Ref<RuntimeProfileData>& profile) {
            // Kept before it is shown, so the next tap takes the short path above without a fetch.
            runtimeProfileData = profile;
            PvpProfileLookup::Show(profile);
        },
        [this] { OnInfoButton(); });
}

}  // namespace brinehold
