/*
 * Drives a pin that turns from the player's ship toward a point of interest and shows that
 * target's health. Awake works out the fading range, Setup picks the target and its icon, and each
 * UpdateHUD refreshes the cached player ship before PointPinToEntity turns, fills and fades the
 * pin. Without a target the pin is left as it is.
 */
#include "sea_ui/ships/ShipIndicatorHUD.h"

#include <algorithm>
#include <cmath>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "sea_ui/ships/ShipHudRules.h"

namespace brinehold {

REGISTER_SCRIPT(ShipIndicatorHUD);

void ShipIndicatorHUD::Awake() {
    HUD_Object::Awake();
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const float nearest = static_cast<float>(config->pointInterestMinMaxDistance.min);
    const float farthest = static_cast<float>(config->pointInterestMinMaxDistance.max);
    // With limits of 10 and 50 this is 2500 - 100 = 2400, so a pin is gone at a distance of about
    // 49.
    maxDistance = farthest * farthest - nearest * nearest;
}

void ShipIndicatorHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    pointEntity = owner->hasPointOfInterest() ? owner->pointOfInterest().pointEntity : nullptr;
    if (!pointEntity) {
        return;
    }
    enemyShipSceneObject->SetActive(pointEntity->isEnemy());
    allyShipSceneObject->SetActive(pointEntity->isAlly());
    if (const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(pointEntity->objectId())) {
        const Ref<Sprite> icon = spriteAtlasService->GetSprite(record->icon);
        enemyIconImage->SetSprite(icon);
        allyIconImage->SetSprite(icon);
    }
}

void ShipIndicatorHUD::CleanUp() {
    HUD_Object::CleanUp();
    // Dropping the cached ship makes the next GetPlayerShip ask the scene again.
    playerShip = nullptr;
}

Ref<GameEntity> ShipIndicatorHUD::GetPlayerShip() {
    // The cached ship serves until it is no longer afloat, then the scene is asked for the current
    // one.
    if (!playerShip || !playerShip->IsAfloat()) {
        playerShip = sceneSystem->GetPlayerShip();
    }
    return playerShip;
}

void ShipIndicatorHUD::UpdateHUD() {
    GetPlayerShip();
    PointPinToEntity();
}

void ShipIndicatorHUD::PointPinToEntity() {
    if (!playerShip || !playerShip->IsAfloat() || !entity || !entity->hasView() || !pointEntity) {
        return;
    }
    const Vector3 offset = pointEntity->position() - playerShip->position();
    const float angle = ShipHudRules::HeadingAngle({0, 0, -1}, offset);
    const float health = ShipHudRules::HpFraction(*pointEntity);
    if (pointEntity->isEnemy()) {
        // Both sides are set on each update, so the pin follows a target that changes from foe to
        // friend.
        enemyShipSceneObject->SetActive(true);
        allyShipSceneObject->SetActive(false);
        enemyPinTransform->SetLocalEulerAngles({0, 0, angle});
        enemyHealthImage->SetFillAmount(health);
    } else if (pointEntity->isAlly()) {
        enemyShipSceneObject->SetActive(false);
        allyShipSceneObject->SetActive(true);
        allyPinTransform->SetLocalEulerAngles({0, 0, angle});
        allyHealthImage->SetFillAmount(health);
    }
    // At a distance of 30 with a range of 2400, nearness is 1 - 900 / 2400 = 0.625 and alpha about
    // 0.24. Past the range nearness is negative, and the cube keeps that sign, so the clamp gives
    // 0; a square would make the pin brighten again.
    const float nearness = maxDistance > 0 ? 1 - offset.SqrMagnitude() / maxDistance : 0;
    canvasGroup->alpha = std::clamp(nearness * nearness * nearness, 0.0F, 1.0F);
}

}  // namespace brinehold
