/*
 * Fills a card from one battle log entry and answers its two buttons. Setup starts the card over
 * for each entry, dropping the opponent's profile and any request still under way. The revenge
 * button opens the PvP enter panel against the same opponent. The info button shows the opponent's
 * profile, which is fetched once and then kept until the next Setup.
 */
#include "online_ui/pvp/PvpBattleLogCardViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/sea/ZoneObjectData.h"
#include "online/pvp/PvpBattleLogEntryData.h"
#include "online_ui/pvp/PvpEnterViewPresenter.h"
#include "online_ui/pvp/PvpProfileLookup.h"
#include "platform/async/Time.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_enter_panel.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(PvpBattleLogCardViewPresenter);

void PvpBattleLogCardViewPresenter::Awake() {
    revengeButton->onClick.Add(this, [this] { OnRevengeButton(); });
    infoButton->onClick.Add(this, [this] { OnInfoButton(); });
}

void PvpBattleLogCardViewPresenter::Setup(const Ref<PvpBattleLogEntryData>& entry) {
    // Comes before the null check, so that even an empty entry cuts off the answer meant for the
    // previous one.
    request.Renew();
    pvpBattleLogEntryData = entry;
    // The kept profile belongs to the previous opponent; left in place, the info button would show
    // the wrong captain.
    opponentProfileData = nullptr;
    // The widgets keep their old content, but both buttons do nothing while the entry is null.
    if (!entry) {
        return;
    }
    winState->SetActive(entry->won);
    loseState->SetActive(!entry->won);
    revengeButton->SetActive(entry->canRevenge && !entry->revenged);
    // The revenge costs what every battle from the enter panel costs, so the button says that.
    revengeCostText->SetText(ToText(dataProviderSystem->GetGameConfig()->pvpBattleTokensCost));
    revengedMark->SetActive(!entry->canRevenge && entry->revenged);
    playerRaidMark->SetActive(entry->initiated);
    enemyRaidMark->SetActive(entry->won && !entry->initiated);
    attackerNameText->SetText(ShownPlayerName(entry->opponentName));
    // Both times are Unix seconds: a battle at 1000 seen at 4600 gives 3600 seconds.
    const std::int64_t elapsed = Time::UtcNow().ToUnixSeconds() - entry->timestamp;
    timeText->SetText(TimeService::GetFormattedTime(static_cast<double>(elapsed), /*showSeconds=*/false) + " ago");
    // Only the plus needs adding, since a negative number brings its own minus: a win with 12
    // reads "+12", a loss with -8 reads "-8".
    trophyText->SetText(Format("{0}{1}", entry->won ? "+" : "", entry->trophyCountDiff));
    newEntryMark->SetActive(entry->isNew);
}

void PvpBattleLogCardViewPresenter::OnRevengeButton() {
    if (!pvpBattleLogEntryData) {
        return;
    }
    // Without a PvP entry object in the data, the panel gets an empty object id.
    const Ref<ZoneObjectData> entry = dataProviderSystem->GetZoneObjectDataByTypeId(Constants::OBJECT_TYPE_PVP_ENTRY);
    if (const auto panel = guiService->OpenPanelView<PvpEnterViewPresenter>(Constants::PANEL_PVP_ENTER_PANEL)) {
        panel->Setup(pvpBattleLogEntryData->opponentId, entry ? entry->objectId : "", pvpBattleLogEntryData->id,
                     /*canReroll=*/false);
    }
    AnalyticTracker::TrackPvpOpenUI(Constants::ANALYTIC_PVP_POPUP_OPEN, Constants::ANALYTIC_PVP_POPUP_ORIGIN_REVENGE);
}

void PvpBattleLogCardViewPresenter::OnInfoButton() {
    if (!pvpBattleLogEntryData) {
        return;
    }
    newEntryMark->SetActive(false);
    // A profile fetched earlier for this entry is shown at once, without a new request.
    if (opponentProfileData) {
        PvpProfileLookup::Show(opponentProfileData);
        return;
    }
    // Bound to the card's request lifetime, which Setup renews. The last callback runs this method
    // again, and that fetches anew as long as no profile has been kept.
    PvpProfileLookup::Fetch(
        request, pvpBattleLogEntryData->opponentId, "[PvP] BattleLog",
        "Exception caught while getting opponent profile: ",
        [this](const Ref<RuntimeProfileData>& profile) {
            // Kept before it is shown, so the next tap finds it.
            opponentProfileData = profile;
            PvpProfileLookup::Show(profile);
        },
        [this] { OnInfoButton(); });
}

}  // namespace brinehold
