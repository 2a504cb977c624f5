/*
 * Reacts to the player's ship being destroyed in an open zone by raising a death counter and
 * opening the respawn screen. Initialize subscribes to the destruction event, Receive filters what
 * arrives, and TearDown resets the counter and unsubscribes.
 */
#include "sea/loading/PlayerShipRespawnSystem.h"

#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "sea_ui/respawn/PlayerShipRespawnViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/player_ship_respawn_panel.h"

namespace brinehold {

void PlayerShipRespawnSystem::Initialize() {
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION);
}

void PlayerShipRespawnSystem::TearDown() {
    runtimePlayerDataService->GetRuntimePlayerData()->deathCounter = 0;
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void PlayerShipRespawnSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& entity) {
    // The event comes for other entities as well; all four conditions must hold before the level
    // is looked up.
    if (!entity || !entity->hasZoneObjectStats() || !entity->isPlayer() || !entity->isDestroyZoneEntity()) {
        return;
    }
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<LevelDetailsData> level = dataProviderSystem->GetLevelDetailsData(player->currentLevelId);
    // Battles and other levels that are not zones neither count the loss nor open this screen.
    if (!level || !level->isZone) {
        return;
    }
    player->deathCounter += 1;
    guiService->ChangeState(Constants::GUI_STATE_ID_PLAYER_SHIP_RESPAWN, false);
    // Setup runs only if the panel really opened; the death is counted either way.
    if (const auto screen =
            guiService->OpenPanelView<PlayerShipRespawnViewPresenter>(Constants::PANEL_ID_PLAYER_SHIP_RESPAWN)) {
        screen->Setup();
    }
}

}  // namespace brinehold
