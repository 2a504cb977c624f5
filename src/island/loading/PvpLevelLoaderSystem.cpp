/*
 * Starts and ends the level of a PvP battle, largely through steps inherited from LevelLoaderBase:
 * loading makes the level current, switches to the PvP systems and announces it, while unloading
 * saves on request before it clears.
 */
#include "island/loading/PvpLevelLoaderSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/loop/SystemSwitcher.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/cameras/CameraService.h"
#include "platform/physics/Physics.h"

namespace brinehold {

void PvpLevelLoaderSystem::LoadLevel(std::string levelId) {
    const Ref<LevelDetailsData> level = dataProvider->GetLevelDetailsData(levelId);
    // An unknown id ends here, before anything has changed and without a call to LoadingComplete.
    if (!level) {
        return;
    }
    PlayBackgroundAudio(*level);
    MakeCurrent(*level);
    Physics::SetAutoSimulation(true);
    cameraService->SetCartesianCamera();
    SystemSwitcher::SwitchAndInitialize(Constants::KEY_PVP_SYSTEM);
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL, levelId);
    LoadingComplete();
}

void PvpLevelLoaderSystem::UnloadAndSaveLevel(bool save) {
    BeginUnload();
    if (save) {
        SaveAndUpload();
    }
    // The level being left is noted whether or not it was saved.
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    player->previousLevelId = player->currentLevelId;
    ClearLevel();
}

}  // namespace brinehold
