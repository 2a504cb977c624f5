/*
 * Shows the result of a won fort arena and pays its reputation. The payment happens in SetData,
 * while the panel is being filled, and OnCollect merely loads the arena's island as a grid level.
 * SetData must therefore run once for each win, and before OnCollect, which needs the stored id.
 */
#include "sea_ui/arenas/FortArenaWinViewPresenter.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/travel/LoaderService.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/gui/BattleResultPanels.h"

namespace brinehold {
namespace {

constexpr char Won[] = "win";

}  // namespace

REGISTER_SCRIPT(FortArenaWinViewPresenter);

void FortArenaWinViewPresenter::Awake() {
    collectButton->onClick.Add(this, [this] { OnCollect(); });
}

void FortArenaWinViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
}

void FortArenaWinViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void FortArenaWinViewPresenter::SetData(const std::string& wonFortArenaId) {
    fortArenaId = wonFortArenaId;
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const bool unlocked = progression->pirateLevel >= config->reputationPirateLevelUnlock;
    // Below the unlock level the reward block is hidden and the player's reputation stays
    // unchanged.
    rewardsSceneObject->SetActive(unlocked);
    reputationRewardText->SetText("+" + std::to_string(config->tribesFortsWinReputationPoints));
    if (unlocked) {
        // Capped at the maximum: with 95 held, a reward of 10 and a maximum of 100, the result is
        // 100, shown as "100 / 100" with a full bar.
        progression->reputationPoints =
            std::min(config->maxReputation, progression->reputationPoints + config->tribesFortsWinReputationPoints);
        // The repute now held, out of the most there is, beside the bar that it fills.
        reputationHUDText->SetText(std::to_string(progression->reputationPoints) + " / " +
                                   std::to_string(config->maxReputation));
        // The casts keep the fraction, as whole-number division would give 0 until the bar is
        // full. A maximum of 0 shows an empty bar instead of dividing by it.
        reputationHUDSlider->SetValue(config->maxReputation > 0 ? static_cast<float>(progression->reputationPoints) /
                                                                      static_cast<float>(config->maxReputation)
                                                                : 0);
    }
    AnalyticTracker::SendFortArenaEvent(Won, fortArenaId);
}

void FortArenaWinViewPresenter::OnCollect() {
    services->LoaderService().LoadGridLevel(fortArenaId);
}

}  // namespace brinehold
