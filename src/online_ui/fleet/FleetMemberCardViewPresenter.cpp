/*
 * Fills one card of a crew list and, when its info button is pressed, fetches that member's
 * profile and opens it in a panel. Setup stores the member that ShowProfile later reads. Both
 * renew request before they go on, so an answer begun for an earlier member or an earlier press
 * finds its Owner ended and is dropped. An answer that is still wanted closes the loading cloud,
 * on success and on failure alike.
 */
#include "online_ui/fleet/FleetMemberCardViewPresenter.h"

#include "analytics/errors/ErrorReporting.h"
#include "data/records/save/RuntimeProfileData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(FleetMemberCardViewPresenter);

void FleetMemberCardViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] { ShowProfile(); });
}

void FleetMemberCardViewPresenter::Setup(Ref<FleetMemberEntryData> member, bool isLeader) {
    request.Renew();
    memberData = member;
    rankText->SetText(Format("{0}.", member->rank));
    pirateLevelText->SetText(ToText(member->pirateLevel));
    playerNameText->SetText(ShownPlayerName(member->playerName));
    scoreText->SetText(ToText(member->score));
    const Ref<RuntimeProfileData> own = pvpService->currentProfileData;
    const std::string ownId = own ? own->id : fleetService->GetUserIdFromSession();
    // An empty own id matches nobody: without that test, a member whose id is also empty would be
    // framed as the player.
    const bool isLocal = !ownId.empty() && member->id == ownId;
    infoButton->SetInteractable(!isLocal);
    infoIcon->SetActive(!isLocal);
    // A button that cannot be pressed and shows nothing would only puzzle the player.
    infoButton->SetActive(!isLocal);
    localPlayerFrame->SetActive(isLocal);
    leaderFrame->SetActive(isLeader);
}

void FleetMemberCardViewPresenter::ShowProfile() {
    if (!memberData) {
        return;
    }
    request.Renew();
    const Owner current(request);
    const std::string memberId = memberData->id;
    // Reads memberData afresh when it runs, so the retry asks for the member the card holds by
    // then.
    const auto retry = [this] { ShowProfile(); };
    // Keeps its own copy of current, so a late failure cannot close the cloud of a newer request
    // or offer a retry for it.
    const auto fail = [this, current, retry] {
        if (current.IsAlive()) {
            guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
            FleetScreens::OfferReconnect(retry);
        }
    };
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    fleetService
        ->GetProfile(
            memberId,
            [this, current](const Ref<RuntimeProfileData>& profile) {
                if (current.IsAlive()) {
                    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                    FleetScreens::ShowPlayerInfo(profile);
                }
            },
            fail)
        .ContinueWith(request, [memberId, fail](const Task<>& read) {
            try {
                // Result rethrows the call's exception here, where it is recorded with the
                // member's id.
                read.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException(
                    "[Fleet] Fleet Member profile info",
                    "Exception caught while getting member profile: " + memberId + " Exception: " + error.what());
                fail();
            }
        });
}

}  // namespace brinehold
