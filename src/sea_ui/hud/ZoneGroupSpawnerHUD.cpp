#include "sea_ui/hud/ZoneGroupSpawnerHUD.h"

#include <cmath>

#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/GroupSpawnerComponent.h"
#include "entities/components/ObjectComponents.h"

namespace brinehold {

REGISTER_SCRIPT(ZoneGroupSpawnerHUD);

int ZoneGroupSpawnerHUD::WholeSeconds(float remainingTime) {
    if (!std::isfinite(remainingTime) || remainingTime >= static_cast<float>(std::numeric_limits<int>::max()) ||
        remainingTime <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(std::trunc(remainingTime));
}

void ZoneGroupSpawnerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(owner->objectId());
    const bool hasIcon = record && !record->icon.empty();
    helperIcon->SetActive(hasIcon);
    if (hasIcon) {
        helperIcon->SetSprite(atlasService->GetSprite(record->icon));
    }
}

void ZoneGroupSpawnerHUD::CleanUp() {
    lastSecond = std::numeric_limits<int>::min();
    HUD_Object::CleanUp();
}

void ZoneGroupSpawnerHUD::UpdateHUD() {
    if (!entity || !entity->hasGroupSpawner() || !entity->hasTimedCommand()) {
        if (Container->ActiveSelf()) {
            Container->SetActive(false);
        }
        return;
    }
    if (!Container->ActiveSelf()) {
        return;
    }
    const TimedCommandComponent& timed = entity->timedCommand();
    Container->SetActive(timed.enabled);
    if (!timed.enabled) {
        return;
    }
    const int seconds = WholeSeconds(timed.remainingTime);
    if (seconds == lastSecond) {
        return;
    }
    lastSecond = seconds;
    timer->SetText(TimeService::GetFormattedTime(timed.remainingTime, /*showSeconds=*/false));
}

}  // namespace brinehold
