/*
 * Shows the name of a won skirmish and, on its one button, restores the ship and loads the level
 * the player returns to. Setup fills the text after opening, while enabling and disabling the
 * panel stops and resumes the game clock. The handler reads the ship and player records at the
 * click, so Setup needs only the battle.
 */
#include "sea_ui/results/ChapterSkirmishVictoryViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/chapter_skirmish_victory.h"

namespace brinehold {
namespace {

constexpr char TrackLeave[] = "leave";

}  // namespace

REGISTER_SCRIPT(ChapterSkirmishVictoryViewPresenter);

// Depends on nothing but the record passed in, so the rule can be used without an open panel.
std::string ChapterSkirmishVictoryViewPresenter::ReturnLevel(const RuntimePlayerData& player) {
    return player.previousIslandLevelId.empty() ? std::string(Constants::CAMP_LEVEL_ID) : player.previousIslandLevelId;
}

void ChapterSkirmishVictoryViewPresenter::Awake() {
    sailButton->onClick.Add(this, [this] { OnSailButton(); });
}

void ChapterSkirmishVictoryViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
}

void ChapterSkirmishVictoryViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
}

void ChapterSkirmishVictoryViewPresenter::Setup(const Ref<SkirmishData>& data) {
    skirmishData = data;
    // Null data or an empty name hides the text. SetActive runs in both cases, so a panel used
    // again after an unnamed battle shows its text once more.
    const bool named = skirmishData && !skirmishData->name.empty();
    skirmishNameText->SetActive(named);
    if (named) {
        skirmishNameText->SetTerm(skirmishData->name);
    }
}

void ChapterSkirmishVictoryViewPresenter::OnSailButton() {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // A ship that began with 80 hit points and won with 35 leaves with 80. PreviousHp must
    // therefore hold the value from before the battle.
    ship->CurrentHp = ship->PreviousHp;
    // Closed first: the level that is loaded next may open screens of its own.
    guiService->ClosePanelView(Constants::PANEL_ID_CHAPTER_SKIRMISH_VICTORY, true);
    levelLoaderSystem->LoadLevelWithLoadingScreen(ReturnLevel(*runtimePlayerDataService->GetRuntimePlayerData()), true);
    AnalyticTracker::SendUiEvent(TrackLeave, Constants::PANEL_ID_CHAPTER_SKIRMISH_VICTORY);
    skirmishData = nullptr;
}

}  // namespace brinehold
