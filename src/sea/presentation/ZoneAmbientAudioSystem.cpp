/*
 * Starts a track only when the attack state flips, so that music is not started afresh on each
 * Execute.
 */
#include "sea/presentation/ZoneAmbientAudioSystem.h"

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/audio/AudioService.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

void ZoneAmbientAudioSystem::Execute() {
    const bool attacked = sceneSystem->IsPlayerShipUnderAttack();
    // The flag begins as false, so a peaceful start plays nothing from here; the zone's own track
    // is started only after a fight has ended.
    if (attacked == isUnderAttack) {
        return;
    }
    isUnderAttack = attacked;
    if (attacked) {
        audioService->ExecuteAudio(dataProviderSystem->GetGameConfig()->fightAudioId);
        return;
    }
    const std::string levelId = runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId;
    if (const Ref<LevelDetailsData> level = dataProviderSystem->GetLevelDetailsData(levelId)) {
        audioService->ExecuteAudio(level->backgroundAudioId);
    }
}

}  // namespace brinehold
