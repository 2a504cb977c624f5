/*
 * Draws the marker over an island at sea and lands the ship there. Setup reads the level and the
 * player's records once and picks the own or the foreign look; UpdateHUD afterwards redraws only
 * the reach and the landing gauge, so a change in those records shows at the next Setup. The
 * button and a full gauge both end in TryEnterIsland, which goes through the refusals and then
 * chooses between the tribe's fort, the fort arena and loading the level. A null
 * islandLevelDetails marks an island without a level, and both UpdateHUD and TryEnterIsland stop
 * on it.
 */
#include "sea_ui/markers/IslandHUD.h"

#include <algorithm>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IGridLevelLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/ResourceGeneratorService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "sea_ui/markers/AutoEntrance.h"
#include "sea_ui/markers/IslandNotifications.h"
#include "sea_ui/markers/MarkerEntry.h"
#include "sea_ui/markers/SeaEntryScreens.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fort_arena_enter_panel.h"

namespace brinehold {

REGISTER_SCRIPT(IslandHUD);

void IslandHUD::Awake() {
    HUD_Object::Awake();
    gameConfig = dataProvider->GetGameConfig();
    // MayFill is handed a squared distance, so the square is worked out once here: a configured
    // distance of 5 is kept as 25.
    autoEntranceSqrDistance = gameConfig->minIslandAutoEntranceDistance * gameConfig->minIslandAutoEntranceDistance;
    visitButton->onClick.Add(this, [this] { TryEnterIsland(); });
}

// Hides the word on the button but not the button itself, so a tap still reaches TryEnterIsland,
// which then says why it refuses.
void IslandHUD::SetCanEnterLevel(bool value) {
    canEnter = value;
    tapText->SetActive(value);
}

void IslandHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    islandLevelDetails = dataProvider->GetLevelDetailsFromZoneObjectId(owner->objectId());
    if (!islandLevelDetails) {
        // An island at sea that no level stands behind cannot be landed on: it keeps no marker.
        Log::Warning("The island " + owner->objectId() + " at sea has no level, so it shows no marker.");
        // Clears what an earlier set-up may have left. The rest of Setup reads the level, so it
        // ends here, and the next UpdateHUD hides the container.
        hasUnlockedIsland = false;
        return;
    }
    const std::string& levelId = islandLevelDetails->id;
    const Ref<RuntimePlayerData> player = playerService->GetRuntimePlayerData();
    const bool visited = Lists::Contains(progressionService->GetRuntimeProgressionData()->visitedIslands, levelId);
    const bool invaded = player->tribesInvadedIslands.contains(levelId);
    // Only the presence of an entry counts, not the time left in it.
    const bool autoInvaded = std::ranges::any_of(player->autoInvadeIslandsRemainingTimes,
                                                 [&](const auto& entry) { return entry.first == levelId; });
    const bool isCamp = levelId == Constants::CAMP_LEVEL_ID;
    // Reaching the level is enough: an island with unlock level 5 opens at pirate level 5.
    hasUnlockedIsland =
        progressionService->GetRuntimeProgressionData()->pirateLevel >= islandLevelDetails->shipLevelUnlock;

    for (const Handle<Text>& name : {nameLocked.Get(), nameUnlocked.Get()}) {
        name->SetTerm("Islands/" + levelId);
        name->SetActive(visited);
    }
    nameUnlockedPlate->SetActive(visited);
    unlockLevel->SetText(std::to_string(islandLevelDetails->shipLevelUnlock));
    // Each set-up allows entry again, so a caller that wants it switched off must do so after
    // Setup.
    SetCanEnterLevel(true);
    // Lets LoadLevel work once more; it ignores calls while this is set.
    entering = false;
    autoEntranceTime = 0;
    // Visited alone does not make the island the player's own: one that a tribe has since invaded
    // takes the foreign look, though its name stays visible.
    if (visited && !invaded) {
        ShowOwnIsland(isCamp, autoInvaded);
    } else {
        ShowForeignIsland(isCamp, invaded, autoInvaded);
    }
    DrawGauge();
}

void IslandHUD::ShowOwnIsland(bool isCamp, bool autoInvaded) {
    IslandNotifications notes = IslandNotifications::Of(
        islandLevelDetails->id, progressionService->GetRuntimeProgressionData()->pirateLevel, /*countsOrders=*/true,
        *gameDataProvider, *backgroundCalculator, *levelDataService, *resourceGenerators);
    // Must come before the badges are drawn: unread mail sets callToAction, and ShowsHarvest
    // answers false once that is set, so the two badges never show together.
    if (isCamp && mailBoxSystem->HasUnreadMessages()) {
        notes.callToAction = true;
    }
    unlockContainer->SetActive(true);
    lockContainer->SetActive(false);
    unvisitedState->SetActive(false);
    visitedState->SetActive(!isCamp);
    campState->SetActive(isCamp);
    enemyFortState->SetActive(false);
    brokenFortState->SetActive(autoInvaded);
    harvestNotification->SetActive(notes.ShowsHarvest());
    callToActionNotification->SetActive(notes.callToAction);
    visitButton->SetActive(true);
}

// On an unlocked island exactly one of the unvisited, camp and enemy fort states is on: the camp
// wins over the rest, then an invasion or an arena gives the enemy fort, and what remains is
// unvisited. On a locked island all three are off. The broken fort follows autoInvaded alone.
void IslandHUD::ShowForeignIsland(bool isCamp, bool invaded, bool autoInvaded) {
    const std::string& levelId = islandLevelDetails->id;
    const bool arena = dataProvider->IsFortArena(levelId);
    unlockContainer->SetActive(hasUnlockedIsland);
    lockContainer->SetActive(!hasUnlockedIsland);
    unvisitedState->SetActive(hasUnlockedIsland && !arena && !(invaded || isCamp));
    visitedState->SetActive(false);
    campState->SetActive(isCamp && hasUnlockedIsland);
    enemyFortState->SetActive(hasUnlockedIsland && !isCamp && (invaded || arena));
    brokenFortState->SetActive(autoInvaded);
    harvestNotification->SetActive(false);
    callToActionNotification->SetActive(false);
    visitButton->SetActive(hasUnlockedIsland);

    const std::string holder = IslandNotifications::FortHolderIcon(
        levelId, invaded, arena, *playerService->GetRuntimePlayerData(), *dataProvider);
    // With no known holder the picture stays as it was.
    if (!holder.empty()) {
        fortHolderImage->SetSprite(spriteAtlasService->GetSprite(holder));
    }
}

void IslandHUD::CleanUp() {
    playerShip = nullptr;
    HUD_Object::CleanUp();
}

void IslandHUD::UpdateHUD() {
    if (!islandLevelDetails) {
        Container->SetActive(false);
        return;
    }
    if (!entity || !entity->hasView() || !entity->viewObject()) {
        return;
    }
    // A ship found here is first used on a later call, after it has passed these view checks
    // itself.
    if (!playerShip || !playerShip->hasView() || !playerShip->viewObject()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    const Vector3 target = entity->position();
    // Drawn before the return below, so that the button shows the reach even when the island is
    // locked or entry is switched off.
    reach.Draw(*visitFill,
               AutoEntrance::Flat(playerShip->position(), target).Magnitude() <= gameConfig->minDistanceShipIsland);
    // Returning here leaves autoEntranceTime untouched: while the arena screen is open the gauge
    // neither fills nor drains.
    if (!hasUnlockedIsland || !canEnter || guiService->IsPanelOpen(Constants::PANEL_FORT_ARENA_ENTER)) {
        return;
    }
    const bool fills =
        AutoEntrance::MayFill(*playerShip, target, autoEntranceSqrDistance, gameConfig->islandAutoEntranceAngle,
                              sceneSystem->IsPlayerShipUnderAttack());
    const float fullAt = gameConfig->islandAutoEntranceTime;
    if (AutoEntrance::Step(autoEntranceTime, fills, fullAt, fullAt, AutoEntrance::Clamp::AfterStep, *playerShip,
                           target)) {
        // Draws what Step left in the gauge before trying to land, so that the ring and the word
        // are up to date whether a screen or a refusal follows.
        DrawGauge();
        TryEnterIsland();
        return;
    }
    DrawGauge();
}

void IslandHUD::DrawGauge() {
    AutoEntrance::Draw(autoEntranceGauge.Get(), autoEntranceTime, gameConfig->islandAutoEntranceTime);
    // The ring alone went unseen, and a ship that lingered beside an island landed on it without a word: while it
    // fills, the button says that she is landing.
    const bool landing = autoEntranceTime > 0;
    // Runs on every update, so the term is set only when the gauge leaves or returns to zero:
    // times of 0, 0.1, 0.2 and 0 set it twice. The label is taken to start as "SeaMap/Land", in
    // step with saysLanding.
    if (landing != saysLanding) {
        saysLanding = landing;
        tapText->GetScript<Text>()->SetTerm(landing ? "SeaMap/Landing" : "SeaMap/Land");
    }
}

void IslandHUD::TryEnterIsland() {
    if (!entity || !islandLevelDetails) {
        return;
    }
    if (!canEnter) {
        MarkerEntry::Say(Constants::TEXT_CANT_ENTER, &visitButton->GetNode(), *factoryGui);
        return;
    }
    // A missing ship counts as distance 0, which leaves the check for an attack to decide.
    const Ref<GameEntity> ship = sceneSystem->GetPlayerShip();
    const float distance = ship ? AutoEntrance::Flat(ship->position(), entity->position()).Magnitude() : 0;
    if (!MarkerEntry::MayEnter(distance, gameConfig->minDistanceShipIsland, &visitButton->GetNode(), *factoryGui,
                               *sceneSystem, *guiService)) {
        return;
    }
    const std::string& levelId = islandLevelDetails->id;
    // Asked before the arena check, so an invaded island opens the tribe's fort whatever kind of
    // level it has.
    if (playerService->GetRuntimePlayerData()->tribesInvadedIslands.contains(levelId)) {
        OpenFort();
        return;
    }
    const GridLevelInfo info = gameDataProvider->GridLevelDataProvider().GetGridLevelInfo(levelId);
    // A fort island opens the arena screen only until it is visited; after that it loads like any
    // other level.
    if (info.GridLevelType == GridLevelType::IslandFort && !info.Visited) {
        SeaEntryScreens::OpenFortArena(*guiService, levelId);
        return;
    }
    LoadLevel();
}

// The island must be in tribesInvadedIslands, as TryEnterIsland has checked, because at() throws
// on a missing key. A tribe or skirmish that comes back null is reported by SeaEntryScreens, and
// no screen opens.
void IslandHUD::OpenFort() {
    const std::string& levelId = islandLevelDetails->id;
    const auto& [tribeId, skirmishId] = playerService->GetRuntimePlayerData()->tribesInvadedIslands.at(levelId);
    SeaEntryScreens::OpenFort(*guiService, dataProvider->GetTribeData(tribeId), dataProvider->GetSkirmish(skirmishId),
                              entity->uniqueId(), levelId);
}

void IslandHUD::LoadLevel() {
    if (entering) {
        return;
    }
    // Set before the load starts, so that a tap and a full gauge close together cannot start it
    // twice. Setup clears it.
    entering = true;
    levelLoaderSystem->LoadLevelWithLoadingScreen(islandLevelDetails->id, /*unloadCurrentLevel=*/true);
}

}  // namespace brinehold
