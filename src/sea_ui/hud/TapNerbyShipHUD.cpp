#include "sea_ui/hud/TapNerbyShipHUD.h"

#include <cmath>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "island/grid/SceneSystem.h"

namespace brinehold {

REGISTER_SCRIPT(TapNerbyShipHUD);

void TapNerbyShipHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
}

void TapNerbyShipHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    playerShip = sceneSystem->GetPlayerShip();
    const Ref<ZoneObjectData> record = dataProvider->GetZoneObjectData(owner->objectId());
    const bool hasIcon = record && !record->icon.empty();
    icon->SetActive(hasIcon);
    if (hasIcon) {
        icon->SetSprite(atlasService->GetSprite(record->icon));
    }
}

void TapNerbyShipHUD::UpdateHUD() {
    if (!entity || !entity->hasView()) {
        return;
    }
    if (!playerShip || !playerShip->hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    const Vector3 a = entity->position();
    const Vector3 b = playerShip->position();
    const bool near = std::hypot(a.x - b.x, a.z - b.z) < gameConfig->minShipTapCollectDistance;
    const bool full = runtimeShipDataService->GetRuntimeShipData()->AvailableCellsCount < 1;
    tapContainer->SetActive(near && !full);
    noSpaceContainer->SetActive(near && full);
}

}  // namespace brinehold
