/*
 * Shows the moderation state of the account as either a warning or a mute or ban. Setup takes a
 * copy of the state from the customer support service, switches on the matching half of the panel
 * and fills its texts. Update then works from that copy alone and rewrites the remaining time
 * against the server clock. Setup therefore has to run again before a changed state can show.
 */
#include "online_ui/moderation/BanPanelViewPresenter.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/support/HelpshiftService.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/time/TimeService.h"
#include "online/moderation/CustomerSupportService.h"
#include "platform/core/DateTime.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/ban_panel.h"

namespace brinehold {

REGISTER_SCRIPT(BanPanelViewPresenter);

namespace {

bool IsMute(const std::string& state) {
    return state == Constants::PLAYER_STATE_MUTED || state == Constants::PLAYER_STATE_MUTED_PERMANENTLY;
}

bool IsBan(const std::string& state) {
    return state == Constants::PLAYER_STATE_BANNED || state == Constants::PLAYER_STATE_BANNED_PERMANENTLY;
}

// Permanent states have no end to count down to, so Setup and Update both ask this before they
// work with expireTimestamp.
bool IsPermanent(const std::string& state) {
    return state == Constants::PLAYER_STATE_MUTED_PERMANENTLY || state == Constants::PLAYER_STATE_BANNED_PERMANENTLY;
}

}  // namespace

// Each half of the panel has its own confirm button, and both close the same panel.
void BanPanelViewPresenter::Awake() {
    warningConfirmButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_BAN); });
    muteAndBanConfirmButton->onClick.Add(this, [this] { guiService->ClosePanelView(Constants::PANEL_BAN); });
    supportButton->onClick.Add(this, [] { HelpshiftService::Instance()->ShowFAQ(); });
}

// Whole seconds, the unit of expireTimestamp, and server time, so that the device's clock has no
// say in the countdown.
std::int64_t BanPanelViewPresenter::ServerNow() const {
    return timeService->GetServerTime().ToUnixSeconds();
}

void BanPanelViewPresenter::Setup() {
    playerStateData = customerSupportService->GetPlayerStateData();
    // A reference into the member, not a copy: reassigning playerStateData further down would
    // change the state under the checks that follow.
    const std::string& state = playerStateData.state;
    // A clear state leaves the texts and both halves as they were.
    if (state == Constants::PLAYER_STATE_CLEAR) {
        return;
    }
    // Both halves are set on each pass, so the one left from an earlier state goes off when the
    // other comes on.
    muteAndBanState->SetActive(IsMute(state) || IsBan(state));
    warningState->SetActive(state == Constants::PLAYER_STATE_WARNED);
    // With an expiry of 5000 and a server time of 1400, 3600 seconds are formatted.
    const std::string remaining =
        IsPermanent(state)
            ? Localization::Translate("Report & Banning/Indefinitely")
            : TimeService::GetFormattedTime(static_cast<double>(playerStateData.expireTimestamp - ServerNow()), true);
    if (IsMute(state)) {
        titleText->SetText(Localization::Translate("Report & Banning/Muted"));
        firstDescriptionText->SetText(Localization::Translate("Report & Banning/MutedDescription"));
        secondDescriptionText->SetText(Localization::Translate("Report & Banning/MutedExplanation"));
        muteAndBanReasonText->SetText(playerStateData.reason);
        timeText->SetText(remaining);
    } else if (IsBan(state)) {
        // A ban tells its own reason and time where they show, not what a scene or an earlier mute left there.
        titleText->SetText(Localization::Translate("Report & Banning/Banned"));
        firstDescriptionText->SetText(Localization::Translate("Report & Banning/BanWarning"));
        secondDescriptionText->SetText(Localization::Translate("Report & Banning/BehaviorWarning"));
        muteAndBanReasonText->SetText(playerStateData.reason);
        timeText->SetText(remaining);
    } else {
        warningReasonText->SetText(playerStateData.reason);
    }
    // The service is told only while the state is not yet marked. The member was copied before
    // that call, so it is marked here as well.
    if (!playerStateData.informed) {
        customerSupportService->MarkStateAsInformed();
        playerStateData.informed = true;
    }
    AnalyticTracker::TrackReportActionTaken(playerStateData.reason, state);
}

void BanPanelViewPresenter::Update() {
    if (IsPermanent(playerStateData.state) || playerStateData.expireTimestamp < 0) {
        return;
    }
    const std::int64_t now = ServerNow();
    // Counted afresh from the expiry, so the display cannot drift. With an expiry of 1000, a
    // server time of 1000 still writes zero seconds; from 1001 on nothing is written and the last
    // text stays.
    if (playerStateData.expireTimestamp >= now) {
        timeText->SetText(
            TimeService::GetFormattedTime(static_cast<double>(playerStateData.expireTimestamp - now), true));
    }
}

}  // namespace brinehold
