/*
 * Fills the bars that hang over AI ships, forts and rival players' ships, and the repair label of
 * an island. In each class Setup first passes the owner to HUD_Object::Setup and then writes what
 * is set once, such as names and icons, while UpdateHUD refreshes what changes. The three bars
 * leave UpdateHUD early when entity is null, whereas the repair label looks at the player's ship
 * record instead. Health fractions, weapon gauges and fort names come from ShipHudRules, so those
 * rules are shared and the classes mainly hold widgets.
 */
#include "sea_ui/ships/EnemyShipHudPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "sea_ui/ships/ReloadSlotHUD.h"
#include "sea_ui/ships/ShipHudRules.h"
#include "ui/player_level/PlayerName.h"
#include "ui/widgets/HpBarView.h"

namespace brinehold {
namespace {

// A null sprite means there is no resistance to picture: the icon is then hidden and keeps its old
// sprite, since SetSprite runs only with a real one.
void ShowResistance(const Handle<Image>& icon, const SpriteAtlasService& atlas, const GameEntity& entity) {
    const Ref<Sprite> sprite = ShipHudRules::ResistanceIcon(atlas, entity);
    icon->SetActive(static_cast<bool>(sprite));
    if (sprite) {
        icon->SetSprite(sprite);
    }
}

}  // namespace

REGISTER_SCRIPT(EnemyShipHudPresenter);
REGISTER_SCRIPT(FortHudPresenter);
REGISTER_SCRIPT(OpponentShipHudPresenter);
REGISTER_SCRIPT(HPRegenHUD);

void EnemyShipHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // An owner that is neither enemy nor ally keeps the colour the bar already has; if both tests
    // held, green would win because it is set last.
    if (owner->isEnemy()) {
        hpBar->color = Color{1, 0, 0, 1};
    }
    if (owner->isAlly()) {
        hpBar->color = Color{0, 1, 0, 1};
    }
    barView->Init(ShipHudRules::HpFraction(*owner));
    reloadSlotHud->SetActive(ShipHudRules::HasWeapon(*owner));
    const Ref<ZoneObjectData> record = dataProviderSystem->GetZoneObjectData(owner->objectId());
    // The record may be null, so it is tested before its icon is read. Without a record or an icon
    // name the whole reward container is hidden, not just the picture.
    const bool hasReward = record && !record->icon.empty();
    rewardContainer->SetActive(hasReward);
    if (hasReward) {
        rewardIcon->SetSprite(spriteAtlasService->GetSprite(record->icon));
    }
    ShowResistance(resistanceIcon, *spriteAtlasService, *owner);
}

void EnemyShipHudPresenter::UpdateHUD() {
    if (!entity) {
        return;
    }
    // Without stats the bar keeps its last visibility and value, but the weapon gauge below is
    // still refreshed.
    if (entity->hasZoneObjectStats()) {
        Container->SetActive(entity->zoneObjectStats().showHealthIndicator);
        barView->SetData(ShipHudRules::HpFraction(*entity));
    }
    ShipHudRules::UpdateFirstWeapon(*entity, reloadSlotHud);
}

void FortHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // An empty name leaves the label with the text it already had.
    if (const std::string name =
            ShipHudRules::FortName(*dataProviderSystem, *runtimePlayerDataService->GetRuntimePlayerData(), *owner);
        !name.empty()) {
        nameText->SetText(name);
    }
    barView->Init(ShipHudRules::HpFraction(*owner));
    reloadSlotHud->SetActive(true);
    ShowResistance(resistanceIcon, *spriteAtlasService, *owner);
}

void FortHudPresenter::UpdateHUD() {
    if (!entity) {
        return;
    }
    barView->SetData(ShipHudRules::HpFraction(*entity));
    ShipHudRules::UpdateFirstWeapon(*entity, reloadSlotHud);
}

float OpponentShipHudPresenter::HpFraction() const {
    return entity ? ShipHudRules::OpponentHpFraction(*entity) : 0;
}

void OpponentShipHudPresenter::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (owner->hasOpponent()) {
        const Ref<RuntimeProfileData>& profile = owner->opponent().runtimeProfileData;
        // A missing profile is passed on as an empty name, so ShownPlayerName decides what such an
        // opponent is called.
        opponentName->SetText(ShownPlayerName(profile ? profile->playerName : std::string()));
        hpBarView->Init(HpFraction());
    }
    BuildReloadSlots();
}

void OpponentShipHudPresenter::CleanUp() {
    // DestroyWeaponSlots works from the list of gauges alone and does not read entity, so it can
    // follow the base class's clean-up.
    HUD_Object::CleanUp();
    DestroyWeaponSlots();
}

void OpponentShipHudPresenter::BuildReloadSlots() {
    if (entity) {
        ShipHudRules::BuildReloadSlots(*dataProviderSystem, *entity, reloadSlotParent, weaponReloadSlots);
    }
}

void OpponentShipHudPresenter::DestroyWeaponSlots() {
    ShipHudRules::DestroyWeaponSlots(weaponReloadSlots);
}

void OpponentShipHudPresenter::UpdateHUD() {
    if (!entity) {
        return;
    }
    if (entity->hasOpponent()) {
        hpBarView->SetData(HpFraction());
    }
    ShipHudRules::UpdateReloadSlots(*dataProviderSystem, *entity, reloadSlotParent, weaponReloadSlots);
}

void HPRegenHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // The rate is read only here, so a later change of the component does not reach the label
    // until Setup runs again. An owner without the component gets a rate of 0.
    const float perSecond = owner->hasHpRegeneration() ? owner->hpRegeneration().hpPerSecond : 0;
    text->SetText(Format("+{0} hp/sec", perSecond));
}

void HPRegenHUD::UpdateHUD() {
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // The comparison is strict and uses the boosted maximum: with a maximum of 120 the label shows
    // at 119 and hides at 120. Without a ship record it stays hidden.
    Container->SetActive(ship && ship->CurrentHp < runtimeShipDataService->GetShipMaxBoostedHp());
}

}  // namespace brinehold
