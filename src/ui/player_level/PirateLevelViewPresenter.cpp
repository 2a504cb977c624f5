#include "ui/player_level/PirateLevelViewPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/base/routines/SceneAttachment.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/async/Time.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/dialogs_panel.h"
#include "ui/panel_ids/intro_tutorial_panel.h"
#include "ui/panel_ids/pirate_levelUp_dialog.h"
#include "ui/panel_ids/pirate_level_info_ui.h"
#include "ui/panel_ids/quest_panel.h"
#include "ui/player_level/PirateLevelUpViewPresenter.h"
#include "ui/player_level/PlayerName.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

constexpr char LevelUpTrigger[] = "levelUp";
constexpr float FlashLength = 1;

}  // namespace

REGISTER_SCRIPT(PirateLevelViewPresenter);

void PirateLevelViewPresenter::Setup() {
    const Ref<RuntimeProgressionData> progression = progressionService->GetRuntimeProgressionData();
    if (IsMaxLevel(progression->pirateLevel)) {
        ShowName();
        SetMaxLevelInfo();
        return;
    }
    ShowProgress(progression->pirateLevel, progression->pirateXp, LevelUpXp(progression->pirateLevel));
}

void PirateLevelViewPresenter::SetData(int newLevel, int newXp) {
    SceneAttachment::EndRoutine(levelRoutine);
    levelRoutine = SceneAttachment::AttachRoutine(OnLevelUpdate(newLevel, newXp));
    GameUtils::FlashUI(icon, FlashLength);
}

void PirateLevelViewPresenter::SetInfo(int currentLevel, int currentXp, int nextLevelXp, float barFilled) {
    ShowName();
    levelText->SetText(std::to_string(currentLevel));
    xpText->SetText(Format("{0} / {1}", currentXp, nextLevelXp));
    xpBar->SetLocalScale({barFilled, 1, 1});
    viewLevel = currentLevel;
    viewXp = currentXp;
}

void PirateLevelViewPresenter::SetMaxLevelInfo() {
    viewLevel = dataProvider->GetMaxPirateLevel();
    viewXp = progressionService->GetRuntimeProgressionData()->pirateXp;
    levelText->SetText(std::to_string(viewLevel));
    xpText->SetText(ScriptLocalization::General::MaxLevel());
    xpBar->SetLocalScale(Vector3::One);
}

void PirateLevelViewPresenter::OnAppear() {
    if (IsMaxLevel(progressionService->GetRuntimeProgressionData()->pirateLevel)) {
        SetMaxLevelInfo();
    }
}

bool PirateLevelViewPresenter::IsCelebrationDue() const {
    return levelToCelebrate > 0 || guiService->IsPanelOpen(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG);
}

void PirateLevelViewPresenter::Awake() {
    barButton->onClick.Add(this, [this] { OpenInformation(); });
}

void PirateLevelViewPresenter::OpenInformation() {
    if (tutorialService->IsTutorialActive()) {
        return;
    }
    guiService->OpenPanelView(Constants::PANEL_ID_PIRATE_LEVEL_INFO_UI);
    GameTimeSystem::Stop();
}

void PirateLevelViewPresenter::ShowName() {
    pirateNameText->SetText(ShownPlayerName(playerService->GetRuntimePlayerData()->playerName));
}

void PirateLevelViewPresenter::ShowProgress(int level, int xp, int nextLevelXp) {
    SetInfo(level, xp, nextLevelXp, static_cast<float>(xp) / static_cast<float>(nextLevelXp));
}

int PirateLevelViewPresenter::LevelUpXp(int level) {
    return dataProvider->GetPirateLevelData(level)->levelUpXp;
}

bool PirateLevelViewPresenter::IsMaxLevel(int level) {
    return level >= dataProvider->GetMaxPirateLevel();
}

Routine PirateLevelViewPresenter::OnLevelUpdate(int newLevel, int newXp) {
    for (int level = viewLevel; level < newLevel; ++level) {
        co_await OnXpUpdate(level, LevelUpXp(level), LevelUpXp(level));
        animator->SetTrigger(LevelUpTrigger);
        viewXp = 0;
    }
    if (IsMaxLevel(newLevel)) {
        SetMaxLevelInfo();
    } else {
        co_await OnXpUpdate(newLevel, newXp, LevelUpXp(newLevel));
    }
}

Routine PirateLevelViewPresenter::OnXpUpdate(int currentLevel, int endXp, int nextLevelXp) {
    const auto wholeBar = static_cast<float>(nextLevelXp);
    const float endTime = barFillTime * static_cast<float>(endXp) / wholeBar;
    float time = barFillTime * static_cast<float>(viewXp) / wholeBar;
    while (time < endTime) {
        SetInfo(currentLevel, Numbers::FloorToInt(time * wholeBar / barFillTime), nextLevelXp, time / barFillTime);
        co_await NextFrame();
        time += Time::UnscaledDeltaTime();
    }
    ShowProgress(currentLevel, endXp, nextLevelXp);

    if (endXp >= nextLevelXp && !IsMaxLevel(currentLevel + 1)) {
        Celebrate(currentLevel + 1);
    }
}

void PirateLevelViewPresenter::Celebrate(int level) {
    levelToCelebrate = std::max(levelToCelebrate, level);
    SceneAttachment::EndRoutine(celebration);
    celebration = SceneAttachment::AttachRoutine(CelebrateWhenClear());
}

bool PirateLevelViewPresenter::IsClearForCelebration() {
    // Over the Tasks screen, where a chapter's pay often brings the level, it covered the rewards that were still
    // flying; the story's scenes and a conversation take the whole screen. It comes as soon as they go. Marlow's words
    // and his hand are no reason to wait: held back for them, the news came long after the level, once he had fallen
    // silent. It stands over them, and they are there again as it goes.
    static constexpr const char* Waits[] = {Constants::PANEL_QUEST_PANEL, Constants::PANEL_ID_TUTORIAL_INTRO,
                                            Constants::PANEL_ID_DIALOGS};
    return std::ranges::none_of(Waits, [this](const char* panel) { return guiService->IsPanelOpen(panel); });
}

Routine PirateLevelViewPresenter::CelebrateWhenClear() {
    while (!IsClearForCelebration()) {
        co_await NextFrame();
    }
    // A card left open under the celebration speaks of the level that has just passed, such as "Opens at pirate
    // level 2" over a ship that the new level opens; it is put away, and a tap brings it back up to date.
    objectSelector->Deselect();
    guiService->OpenPanelView<PirateLevelUpViewPresenter>(Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG)
        ->SetData(std::exchange(levelToCelebrate, 0));
}

}  // namespace brinehold
