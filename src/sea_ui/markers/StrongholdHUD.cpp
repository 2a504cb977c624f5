/*
 * Keeps the marker over a stronghold in step with the player's progress and the stronghold's
 * cooldown. EvaluateState works out the state and DrawComponents shows it, in that order, both in
 * Setup and in each UpdateHUD that gets past its early returns. The button and a full gauge lead
 * to TryEnterIsland, which opens no screen itself: it records the stronghold as played and
 * publishes an event for others to act on.
 */
#include "sea_ui/markers/StrongholdHUD.h"

#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/TimeService.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/StrongholdData.h"
#include "data/records/battles/StrongholdUpgradeData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/stronghold_enter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(StrongholdHUD);

void StrongholdHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    autoEntranceSqrDistance = gameConfig->minIslandAutoEntranceDistance * gameConfig->minIslandAutoEntranceDistance;
    visitButton->onClick.Add(this, [this] { TryEnterIsland(); });
}

int StrongholdHUD::PirateLevel() {
    return progressionService->GetRuntimeProgressionData()->pirateLevel;
}

void StrongholdHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    progress = StrongholdProgress::Of(dataProvider->GetStrongholdData(owner->objectId()), *dataProvider);
    // Setup can run again for another stronghold, so the list is emptied before it is filled.
    // Forgetting the shown sprite makes DrawComponents set the picture anew.
    strongholdUpgradeDatas.clear();
    shownBuildingSprite.clear();
    if (progress.strongholdData) {
        for (const auto& [level, upgradeId] : progress.strongholdData->buildingLevelMap) {
            // An unknown upgrade id may put a null in the list; BuildingSprite skips it.
            strongholdUpgradeDatas.push_back(dataProvider->GetStrongholdUpgradeData(upgradeId));
        }
        nameUnlocked->SetTerm("Forts/" + progress.strongholdData->strongholdId);
    }
    EvaluateState();
    unlockLevel->SetText(std::to_string(progress.FirstUnlockLevel()));
    entering = false;
    autoEntranceTime = 0;
    DrawComponents();
    AutoEntrance::Draw(autoEntranceGauge.Get(), autoEntranceTime, gameConfig->islandAutoEntranceTime);
}

void StrongholdHUD::CleanUp() {
    playerShip = nullptr;
    HUD_Object::CleanUp();
}

void StrongholdHUD::EvaluateState() {
    progress.Evaluate(PirateLevel(), playerService->GetRuntimePlayerData()->playedStrongholdDifficulties);
    // True only with an entity that has a timed command, which is what lets DrawComponents read
    // the remaining time without checking again.
    onCooldown = entity && entity->hasTimedCommand() && entity->timedCommand().enabled;
}

// Goes through the building levels from the last to the first and takes the first one the player
// has reached whose upgrade has a sprite. With levels 1, 5 and 10 and pirate level 7, it passes
// over 10 and takes 5; if the upgrade for 5 is missing or has no sprite, it falls back to 1. Empty
// when none fits.
std::string StrongholdHUD::BuildingSprite(int pirateLevel) const {
    if (!progress.strongholdData) {
        return {};
    }
    const auto& levels = progress.strongholdData->buildingLevelMap;
    for (auto pair = levels.rbegin(); pair != levels.rend(); ++pair) {
        if (pair->first > pirateLevel) {
            continue;
        }
        for (const Ref<StrongholdUpgradeData>& upgrade : strongholdUpgradeDatas) {
            if (upgrade && upgrade->upgradeId == pair->second && !upgrade->strongholdSprite.empty()) {
                return upgrade->strongholdSprite;
            }
        }
    }
    return {};
}

// A cooldown turns on the inactive state and turns off the active state, the visited state and the
// new difficulty badge. Without one, a discovered stronghold shows either the visited state or the
// badge, never both. The lock and the button depend on the unlock alone.
void StrongholdHUD::DrawComponents() {
    const bool discovered = progress.isDiscovered;
    nameUnlocked->SetActive(discovered);
    activeState->SetActive(discovered && !onCooldown);
    inactiveState->SetActive(onCooldown);
    if (onCooldown) {
        cooldownTime->SetText(TimeService::GetFormattedTime(entity->timedCommand().remainingTime, false));
    }
    const std::string building = BuildingSprite(PirateLevel());
    // This runs on every update, so the sprite is fetched only when its name changes. An empty
    // name keeps the last picture.
    if (!building.empty() && building != shownBuildingSprite) {
        shownBuildingSprite = building;
        activeStateSprite->SetSprite(spriteAtlasService->GetSprite(building));
    }
    const bool unlocked = progress.hasUnlockedIsland;
    lockContainer->SetActive(!unlocked);
    unvisitedState->SetActive(!discovered && unlocked);
    visitedState->SetActive(discovered && !progress.isNewDifficulty && !onCooldown);
    if (const std::string icon = progress.CurrentBattleIcon(); !icon.empty()) {
        visitedIcon->SetSprite(spriteAtlasService->GetSprite(icon));
    }
    newDifficultyNotification->SetActive(discovered && progress.isNewDifficulty && !onCooldown);
    visitButton->SetActive(unlocked);
}

void StrongholdHUD::UpdateHUD() {
    if (!entity || !entity->hasView() || !progress.strongholdData) {
        return;
    }
    // Until a ship with a view is at hand, the call ends here and the state is not redrawn either.
    if (!playerShip || !playerShip->hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    const Vector3 target = entity->position();
    reach.Draw(*visitFill,
               AutoEntrance::Flat(playerShip->position(), target).Magnitude() <= gameConfig->minDistanceShipIsland);
    // While the entry screen is open, the gauge holds its value and the cooldown text stands
    // still; only the reach above is kept up to date.
    if (guiService->IsPanelOpen(Constants::PANEL_ID_STRONGHOLD_ENTER)) {
        return;
    }
    const bool fills =
        AutoEntrance::MayFill(*playerShip, target, autoEntranceSqrDistance, gameConfig->islandAutoEntranceAngle,
                              sceneSystem->IsPlayerShipUnderAttack());
    const float fullAt = gameConfig->islandAutoEntranceTime;
    const bool full = AutoEntrance::Step(autoEntranceTime, fills, fullAt, fullAt, AutoEntrance::Clamp::AfterStep,
                                         *playerShip, target);
    AutoEntrance::Draw(autoEntranceGauge.Get(), autoEntranceTime, fullAt);
    if (full) {
        TryEnterIsland();
    }
    // Comes after the attempt to enter, so that a record added by it is already counted in what is
    // drawn now.
    EvaluateState();
    DrawComponents();
}

void StrongholdHUD::TryEnterIsland() {
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    if (!entity || !ship || !progress.strongholdData) {
        return;
    }
    const float distance = AutoEntrance::Flat(ship->position(), entity->position()).Magnitude();
    if (!MarkerEntry::MayEnter(distance, gameConfig->minDistanceShipIsland, &visitButton->GetNode(), *factoryGui,
                               *sceneSystem, *guiService)) {
        return;
    }
    // Holds what the last EvaluateState found and is read before the record below is added, so
    // that a first entry publishes the unlock and a later one the enter event.
    const bool wasDiscovered = progress.isDiscovered;
    // Must be a reference: a copy would lose the new entry.
    auto& played = playerService->GetRuntimePlayerData()->playedStrongholdDifficulties;
    // Adds an empty entry on the first visit and leaves an existing one alone, so difficulties
    // already played are kept.
    played.try_emplace(progress.strongholdData->strongholdId);
    IMessageBrokerService& broker = services->MessageBrokerService();
    if (wasDiscovered) {
        broker.Publish(
            StrongholdEnterEvent{.StrongHoldData = progress.strongholdData, .StrongHoldUniqueId = entity->uniqueId()});
    } else {
        broker.Publish(StrongholdUnlockedEvent{.StrongHoldData = progress.strongholdData,
                                               .StrongHoldUniqueId = entity->uniqueId()});
    }
}

}  // namespace brinehold
