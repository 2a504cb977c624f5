/*
 * Drives the change of level as a chain of delayed steps and keeps the state that the steps share.
 * The concrete loader supplies LoadLevel and UnloadAndSaveLevel; the helpers here are the pieces
 * they are built from. Touch and the isCurrentLevelUnloaded flag span the chain: ClearLevel turns
 * touch off and raises the flag, and LoadingComplete reverses both.
 */
#include "island/loading/LevelLoaderBase.h"

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/gestures/LevelGestureService.h"
#include "app/base/loop/SystemSwitcher.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/Contexts.h"
#include "entities/audio/AudioService.h"
#include "island/grid/GridService.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/tribes/DeadLandSystem.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

void LevelLoaderBase::LoadLevelWithLoadingScreen(const std::string& levelId, bool unloadCurrentLevel,
                                                 Action<> callback) {
    // The lambda copies the id, because the caller's string may be gone when the delay ends.
    DisplayLoadingScreen([=, this] { LoadLevelSequence(levelId, unloadCurrentLevel, callback); });
}

void LevelLoaderBase::DisplayLoadingScreen(Action<> callback) {
    guiService->ChangeState(Constants::GUI_STATE_ID_LOADING);
    SetGestureService(false);
    if (callback) {
        AfterOneStep(callback);
    }
}

// Unloading happens at once and has to come first, since it works on the player's current level
// id, which loading replaces. Loading waits a step even if nothing was unloaded.
void LevelLoaderBase::LoadLevelSequence(std::string levelId, bool unloadCurrentLevel, Action<> callback) {
    if (unloadCurrentLevel) {
        UnloadAndSaveLevel(true);
    }
    AfterOneStep([=, this] {
        LoadLevel(levelId);
        Invoke(callback);
    });
}

void LevelLoaderBase::AfterOneStep(Action<> callback) {
    constexpr float StepSeconds = 0.1f;
    // Ignores the time scale, so the chain goes on even while game time stands still.
    GameUtils::DelayedCall(this, StepSeconds, callback, /*ignoreTimeScale=*/true);
}

void LevelLoaderBase::LoadingComplete(Action<> completion) {
    // Runs while touch is still off. The flag is then lowered before the save, as it marks a level
    // that must not be saved.
    Invoke(completion);
    SetGestureService(true);
    levelPersistenSystem->isCurrentLevelUnloaded = false;
    levelPersistenSystem->SavePlayerCurrentLevel(false);
}

void LevelLoaderBase::SetGestureService(bool enable) {
    gestureService->EnableTouch(enable);
}

void LevelLoaderBase::PlayBackgroundAudio(const LevelDetailsData& level) {
    if (!level.backgroundAudioId.empty()) {
        audioService->ExecuteAudio(level.backgroundAudioId);
    }
}

// Must run before the current id is replaced. Going from island A to zone Z and on to an arena
// leaves Z as the previous level but A as the previous island. Repeating it before the id changes
// gives the same result.
void LevelLoaderBase::RememberAsPrevious() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->previousLevelId = player->currentLevelId;
    const Ref<LevelDetailsData> left = dataProvider->GetLevelDetailsData(player->currentLevelId);
    if (left && left->isIsland) {
        player->previousIslandLevelId = player->currentLevelId;
    }
}

void LevelLoaderBase::MakeCurrent(const LevelDetailsData& level) {
    RememberAsPrevious();
    runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId = level.id;
}

void LevelLoaderBase::BeginUnload() {
    SystemSwitcher::PauseExecution();
    tutorialService->Notify("unloadLevel?" + runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    tutorialService->Notify("unloadLevel");
}

void LevelLoaderBase::SaveAndUpload() {
    commandSystem->Execute({}, MakeRef<CommandData>(CommandData{.type = Constants::COMMAND_TRIGGER_CLOUD_SAVE}),
                           nullptr);
}

void LevelLoaderBase::ClearLevel() {
    // A save from here on would write a half-empty level over the real one.
    levelPersistenSystem->isCurrentLevelUnloaded = true;
    // Contained objects are detached while the grid and the entities still exist. The systems are
    // torn down next, and only then are the entities destroyed.
    deadLandSystem->DetachAllContainedObject();
    gridService->Unload();
    SystemSwitcher::TearDownCurrent();
    Contexts::sharedInstance().game.DestroyAllEntities();
    SetGestureService(false);
}

}  // namespace brinehold
