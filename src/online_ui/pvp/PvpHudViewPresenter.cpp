/*
 * Shows the names and the countdown of a running PvP battle and lets the player give up. OnAppear
 * fills all three texts, after which Update keeps only the countdown current. Giving up goes
 * through a confirmation panel, whose callback ends the battle as a loss.
 */
#include "online_ui/pvp/PvpHudViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/time/TimeService.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "island_hud/confirmation/ConfirmationPanelViewPresenter.h"
#include "online/pvp/PvpService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/PvpBattleSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/confirmation_panel.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/player_level/PlayerName.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(PvpHudViewPresenter);

void PvpHudViewPresenter::Awake() {
    surrenderButton->onClick.Add(this, [this] { Surrender(); });
    iconLegendButton->onClick.Add(this, [this] { guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO); });
}

// A refresh refills the same texts as an appearance, which also picks up an opponent profile that
// has changed since.
void PvpHudViewPresenter::OnRefresh() {
    OnAppear();
}

void PvpHudViewPresenter::OnAppear() {
    playerNameText->SetText(ShownPlayerName(runtimePlayerDataService->GetRuntimePlayerData()->playerName));
    const Ref<RuntimeProfileData> opponent = pvpService->currentOpponentProfileData;
    // The opponent's profile may be null, in which case the name is left blank.
    opponentNameText->SetText(opponent ? ShownPlayerName(opponent->playerName) : "");
    // Sets the time here as well, so the label doesn't wait for the first Update.
    timerText->SetText(TimeService::GetFormattedTime(pvpBattleSystem->GetTimeLeft(), /*showSeconds=*/true));
}

void PvpHudViewPresenter::OnTearDown() {
    // The handlers capture this and were added with it as their key, so removing by that key keeps
    // the buttons from calling into a panel that has been torn down.
    surrenderButton->onClick.Remove(this);
    iconLegendButton->onClick.Remove(this);
}

void PvpHudViewPresenter::Update() {
    timerText->SetText(TimeService::GetFormattedTime(pvpBattleSystem->GetTimeLeft(), /*showSeconds=*/true));
}

// Opening the confirmation changes nothing in the battle; LosePvp runs only from the callback
// handed to the panel.
void PvpHudViewPresenter::Surrender() {
    guiService->OpenPanelView<ConfirmationPanelViewPresenter>(Constants::PANEL_ID_CONFIRMATION)
        ->SetData(
            Localization::Translate(ScriptTerms::General::Surrender),
            Localization::Translate(ScriptTerms::General::SurrenderConfirmation),
            [this] {
                pvpBattleSystem->LosePvp();
                AnalyticTracker::TrackPvpBattleEnd("surrender", pvpBattleSystem->GetCurrentMatchId());
            },
            /*isHcSpendConfirmationPanel=*/false, {}, /*forceContinueGameTime=*/true);
}

}  // namespace brinehold
