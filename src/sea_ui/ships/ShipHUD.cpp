/*
 * Runs the bar that hangs at a ship's position on the screen. Setup writes the name, level and
 * icon once and builds the weapon gauges; UpdateHUD then moves the bar and refreshes its
 * visibility, health sliders, heading arrow and gauges. The gauges live in one list that
 * ShipHudRules builds, updates and destroys on behalf of this class. UpdateHUD checks entity
 * before it calls the helpers that dereference it.
 */
#include "sea_ui/ships/ShipHUD.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "platform/async/Time.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"
#include "sea_ui/ships/ReloadSlotHUD.h"
#include "sea_ui/ships/ShipHudRules.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {
namespace {

// The share of the remaining gap that the trailing strip closes per second, so it slows down as it
// catches up.
constexpr float DamageTrailSpeed = 2;

}  // namespace

REGISTER_SCRIPT(ShipHUD);

void ShipHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(owner->objectId());
    level->SetText(std::to_string(record ? record->level : 0));
    const std::string playerName = runtimePlayerDataService->GetRuntimePlayerData()->playerName;
    // An unnamed player sees the translated ship type instead of a name.
    if (IsUnnamed(playerName)) {
        name->SetText(Localization::Translate("Ships/" + (record ? record->typeId : std::string())));
    } else {
        name->SetText(playerName);
    }
    const bool hasIcon = record && !record->icon.empty();
    helperIcon->SetActive(hasIcon);
    if (hasIcon) {
        helperIcon->SetSprite(spriteAtlasService->GetSprite(record->icon));
    }
    // UpdateHUD writes the health slider only while this strip differs from the real ratio.
    // Starting at 0 therefore makes the first update of a ship with health left set both.
    damageSlider->SetValue(0);
    BuildReloadSlots();
}

void ShipHUD::CleanUp() {
    HUD_Object::CleanUp();
    DestroyWeaponSlots();
}

/// Over the masthead the bar would lie across the island that she is moored beside, and under the screen's counters
/// whenever she sails north; under her keel it hides only sea.
void ShipHUD::HangUnderTheKeel() {
    // Without an active camera the bar stays where it was.
    if (const Handle<Camera> camera = cameraService->activeCamera()) {
        GetNode().SetPosition(camera->WorldToScreenPoint(entity->position()).WithZ(0));
    }
}

void ShipHUD::OverrideName(const std::string& displayName) {
    // UpdateHUD does not write the name, so this text holds until the next Setup.
    name->SetText(displayName);
}

void ShipHUD::BuildReloadSlots() {
    if (entity) {
        ShipHudRules::BuildReloadSlots(*dataProviderSystem, *entity, reloadSlotParent, weaponReloadSlots);
    }
}

void ShipHUD::DestroyWeaponSlots() {
    ShipHudRules::DestroyWeaponSlots(weaponReloadSlots);
}

void ShipHUD::UpdateWeaponReloadSlot() {
    // Dereferences entity unchecked, so callers must make sure that there is one.
    ShipHudRules::UpdateReloadSlots(*dataProviderSystem, *entity, reloadSlotParent, weaponReloadSlots);
}

void ShipHUD::UpdateHUD() {
    if (!entity || !entity->hasZoneObjectStats()) {
        return;
    }
    HangUnderTheKeel();
    const ZoneObjectStatsComponent& stats = entity->zoneObjectStats();
    Container->SetActive(stats.showHealthIndicator);
    const float ratio = stats.MaxHp > 0 ? stats.Hp / stats.MaxHp : 0;
    // The test looks at the trailing strip, so updates go on until it has caught up, even when
    // health itself has stopped changing.
    if (std::abs(ratio - damageSlider->Value()) > std::numeric_limits<float>::min()) {
        hpSlider->SetValue(ratio);
        // After a drop from 1 to 0.5, a frame of 0.1 seconds gives a step of 0.2 and moves the
        // strip to 0.9, the next to 0.82. The clamp stops a frame longer than half a second from
        // overshooting.
        const float step = std::clamp(DamageTrailSpeed * Time::DeltaTime(), 0.0F, 1.0F);
        damageSlider->SetValue(damageSlider->Value() + (hpSlider->Value() - damageSlider->Value()) * step);
    }
    directionContainer->SetActive(entity->isPlayer());
    if (entity->isPlayer()) {
        // Until she is first asked for a heading she holds the one her bow has, and the arrow says so rather than
        // point along its own rest.
        const bool asked = stats.TargetDirection.SqrMagnitude() > 1e-10F;
        // Without a view object there is no bow to read, so the target direction is used even when
        // it is almost zero.
        const Vector3 heading = asked || !entity->viewObject() ? stats.TargetDirection : -entity->viewObject()->Right();
        directionContainer->SetLocalEulerAngles({0, 0, ShipHudRules::HeadingAngle({1, 0, 0}, heading)});
    }
    UpdateWeaponReloadSlot();
}

}  // namespace brinehold
