/*
 * Keeps one pointer up to date: an icon picked at setup, then a turn and an opacity renewed by
 * UpdateHUD. Awake turns the configured range into one squared limit, which AlphaAt weighs against
 * a squared distance, so no root is taken. The pin turns by the HUD's own entity, while the icon
 * and the fade follow the target that its point of interest names.
 */
#include "sea_ui/hud/PointOfInterestHUD.h"

#include <cmath>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/ZoneComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Maths.h"

namespace brinehold {

REGISTER_SCRIPT(PointOfInterestHUD);

float PointOfInterestHUD::MaxDistanceOf(int min, int max) {
    return static_cast<float>(max * max - min * min);
}

// The odd power keeps the sign: past the limit the base is negative and clamps to 0, where a
// square would brighten again. With a range of 10 to 50 the limit is 2400, so a squared distance
// of 600 gives 0.75 cubed, about 0.42.
float PointOfInterestHUD::AlphaAt(float sqrDistance, float maxDistanceValue) {
    const float near = 1 - sqrDistance / maxDistanceValue;
    return Maths::Clamp01(near * near * near);
}

// The angle alone runs from 0 to 180, so the cross product's height picks the side: (1, 0, 0)
// gives -90 and (-1, 0, 0) gives 90.
float PointOfInterestHUD::PinAngle(Vector3 v) {
    const Vector3 back{0, 0, -1};
    const float angle = Vector3::Angle(back, v);
    return Vector3::Cross(back, v).y >= 0 ? angle : -angle;
}

void PointOfInterestHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    maxDistance =
        MaxDistanceOf(gameConfig->pointInterestMinMaxDistance.min, gameConfig->pointInterestMinMaxDistance.max);
}

void PointOfInterestHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    const Ref<GameEntity> target = owner->hasPointOfInterest() ? owner->pointOfInterest().pointEntity : nullptr;
    const Ref<ZoneObjectData> record = target ? dataProvider->GetZoneObjectData(target->objectId()) : nullptr;
    const bool hasIcon = record && !record->icon.empty();
    emptyObjectImage->SetActive(!hasIcon);
    iconImage->SetActive(hasIcon);
    if (hasIcon) {
        iconImage->SetSprite(atlasService->GetSprite(record->icon));
    }
}

void PointOfInterestHUD::CleanUp() {
    playerShip = nullptr;
    HUD_Object::CleanUp();
}

void PointOfInterestHUD::UpdateHUD() {
    // Looked up again once the held ship is gone or no longer afloat; while none is afloat, the
    // pin and the fade keep their last values.
    if (!playerShip || !playerShip->IsAfloat()) {
        playerShip = sceneSystem->GetPlayerShip();
    }
    if (!playerShip || !playerShip->IsAfloat() || !entity || !entity->hasView()) {
        return;
    }
    const Vector3 ship = playerShip->position();
    pin->SetLocalEulerAngles(Vector3{0, 0, -PinAngle(ship - entity->position())});
    const Ref<GameEntity> target = entity->hasPointOfInterest() ? entity->pointOfInterest().pointEntity : nullptr;
    if (target && target->hasView()) {
        canvasGroup->alpha = AlphaAt((target->position() - ship).SqrMagnitude(), maxDistance);
    }
}

}  // namespace brinehold
