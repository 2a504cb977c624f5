/*
 * Runs the screen of a lost PvP battle. While the panel is enabled the battle is held, and
 * disabling it resumes game time. Setup shows the loss and opens the rank-down overlay when the
 * league changed; the confirm button then leads through SailHome back to the camp level.
 */
#include "online_ui/pvp/PvpLoseViewPresenter.h"

#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online_ui/pvp/PvpRankChangePanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/gui/BattleResultPanels.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/pvp_lose_panel.h"
#include "ui/panel_ids/pvp_rank_down_overlay.h"

namespace brinehold {

REGISTER_SCRIPT(PvpLoseViewPresenter);

// Being static, this has no panel members to use, so it looks up each service itself and takes the
// id of the panel that it must close.
void PvpLoseViewPresenter::SailHome(const std::string& panelId) {
    const Ref<RuntimeShipData> ship = Injected<RuntimeShipDataService>()->GetRuntimeShipData();
    ship->CurrentHp = ship->PreviousHp;
    Injected<LevelLoaderSystem>()->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, /*unloadCurrentLevel=*/true);
    Injected<GUIService>()->ClosePanelView(panelId);
}

void PvpLoseViewPresenter::Awake() {
    confirmButton->onClick.Add(this, [] { SailHome(Constants::PANEL_PVP_LOSE_PANEL); });
}

void PvpLoseViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
}

void PvpLoseViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void PvpLoseViewPresenter::Setup(int trophiesLost) {
    trophiesLostText->SetText(Format("-{0}", trophiesLost));
    // The saved count is taken as already reduced, so the count before the battle is the sum. With
    // 480 trophies left and 30 lost, the league for 510 is compared with the league for 480.
    const int trophies = runtimePlayerDataService->GetRuntimePlayerData()->pvpTrophieCount;
    PvpRankChangePanelViewPresenter::OpenIfChanged(
        Constants::PANEL_PVP_RANK_DOWN_OVERLAY,
        dataProviderSystem->GetLeagueDataForTrophyCount(trophies + trophiesLost),
        dataProviderSystem->GetLeagueDataForTrophyCount(trophies));
}

}  // namespace brinehold
