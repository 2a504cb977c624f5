#include "sea/loading/PlayerShipSpawnerSystem.h"

#include <algorithm>

#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/GridLayout.h"
#include "island/grid/SceneSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "platform/scene/Node.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/dialogs_panel.h"
#include "ui/panel_ids/island_claimed_overlay.h"
#include "ui/panel_ids/island_discovery_overlay.h"
#include "ui/panel_ids/pirate_levelUp_dialog.h"
#include "ui/panel_ids/stronghold_discovery_panel.h"

namespace brinehold {

namespace {

constexpr char DebugSkirmishMark[] = "debug";
// How long foes leave alone a ship that has just put to sea, from a port, her deck or a battle, in game seconds: enough
// to see where she lies and steer away.
constexpr float SparedOnArrivalSeconds = 5;
// How long she is still left be once a popup that lay over the sea has gone: the player's eyes are back on the water,
// but not yet the thumb on the helm.
constexpr float SparedAfterAPopupSeconds = 2;
// The popups that lie over the whole sea and wait to be read or tapped away; the screens of the panel layer do too.
constexpr const char* PopupsOverTheSea[] = {Constants::PANEL_ID_PIRATE_LEVEL_UP_DIALOG, Constants::PANEL_ID_DIALOGS,
                                            Constants::PANEL_ID_ISLAND_CLAIMED, Constants::PANEL_ID_ISLAND_DISCOVERY,
                                            Constants::PANEL_ID_STRONGHOLD_DISCOVERY};

bool IsBattleOrArena(const LevelDetailsData& level) {
    return level.isArena || level.isSkirmish || level.isPvp || level.isFleetInvasion;
}

}  // namespace

void PlayerShipSpawnerSystem::SpawnPlayer3DShip(bool forceSpawnInZone) {
    sparedFor = 0;
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    // A ship level that the tables have lost leaves the sea without the player's ship; it must not go unsaid.
    const Ref<LevelDetailsData> shipLevel = ExpectRow(
        dataProviderSystem->GetLevelDetailsData(player->currentShipLevelId), "ship level", player->currentShipLevelId);
    if (!shipLevel) {
        return;
    }
    const Ref<GameEntity> ship = entityFactory->CreateZoneObject(shipLevel->zoneObjectId, player->currentShipLevelId,
                                                                 Constants::NO_ZONE_LAYER_ID, {}, true);
    playerShip = ship;
    const Ref<RuntimeShipData> shipData = runtimeShipDataService->GetRuntimeShipData();
    entityFactory->CreateShipFigurehead(ship, shipData->ActiveFigurehead ? shipData->ActiveFigurehead->Id : "");
    const RuntimeShipDataService::Fittings equipment = runtimeShipDataService->GetShipEquipmentList();
    if (!equipment.empty()) {
        entityFactory->AttachEquipments(ship, equipment, 1, 1, true);
    }
    Place(ship, forceSpawnInZone);
    // The camera follows the ship just launched: after a sinking the wreck is still the first player's ship that the
    // scene finds, and following it left the camera where she went down.
    shipCameraSystem->RepositionCameraToShip(ship);
    if (ship->hasZoneObjectStats()) {
        ship->zoneObjectStats().Hp = shipData->CurrentHp;
        ship->zoneObjectStats().MaxHp = runtimeShipDataService->GetShipMaxBoostedHp();
    }
    update = true;
}

void PlayerShipSpawnerSystem::Place(const Ref<GameEntity>& ship, bool forceSpawnInZone) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<RuntimeShipData> shipData = runtimeShipDataService->GetRuntimeShipData();
    const Ref<LevelDetailsData> current = dataProviderSystem->GetLevelDetailsData(player->currentLevelId);
    if (current && IsBattleOrArena(*current) && PlaceOnSpawnPoint(ship)) {
        return;
    }
    const Ref<LevelDetailsData> previous = dataProviderSystem->GetLevelDetailsData(player->previousLevelId);
    const bool fromShip = previous && previous->isShip;
    if ((forceSpawnInZone || fromShip) && shipData->CurrentPosition) {
        ship->SetPosition(*shipData->CurrentPosition);
        ship->SetLocalEulerAngles({0, shipData->CurrentRotation, 0});
        // A ship sunk and sent back to fight on is meant for the fight she left.
        if (!forceSpawnInZone) {
            Spare(ship, SparedOnArrivalSeconds);
        }
        return;
    }
    const bool fromBattle = previous && previous->isSkirmish;
    if (!fromBattle || player->currentSkirmishLevelId.find(DebugSkirmishMark) != std::string::npos) {
        PlaceAtPort(ship);
        Spare(ship, SparedOnArrivalSeconds);
        return;
    }
    ship->SetPosition(shipData->PreviousPosition);
    ship->SetLocalEulerAngles(shipData->PreviousRotation);
    Spare(ship, SparedOnArrivalSeconds);
}

void PlayerShipSpawnerSystem::Spare(const Ref<GameEntity>& ship, float seconds) {
    if (sparedFor <= 0) {
        targetableAfterwards = ship->isTargetable();
        ship->SetIsTargetable(false);
    }
    sparedFor = std::max(sparedFor, seconds);
}

bool PlayerShipSpawnerSystem::IsTheSeaCovered() const {
    return guiService->IsAScreenOpen() ||
           std::ranges::any_of(PopupsOverTheSea, [this](const char* panel) { return guiService->IsPanelOpen(panel); });
}

bool PlayerShipSpawnerSystem::PlaceOnSpawnPoint(const Ref<GameEntity>& ship) {
    const Ref<GameEntity> point =
        sceneSystem->GetEntityWithObjectId(dataProviderSystem->GetGameConfig()->arenaSpawnPointId);
    if (!point) {
        return false;
    }
    ship->SetPosition(point->position());
    ship->SetLocalEulerAngles(point->localEulerAngles());
    return true;
}

void PlayerShipSpawnerSystem::PlaceAtPort(const Ref<GameEntity>& ship) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<RuntimeShipData> shipData = runtimeShipDataService->GetRuntimeShipData();
    const Ref<GameEntity> island = sceneSystem->GetEntityThatRepresentsLevel(player->previousIslandLevelId);
    const Handle<Node> port = island ? island->GetPivot(Constants::VIEW_PORT_PIVOT_KEY) : nullptr;
    if (port) {
        ship->SetPosition(port->Position());
        ship->SetLocalEulerAngles(port->LocalEulerAngles());
        shipData->CurrentPosition = ship->position();
        shipData->CurrentRotation = ship->localEulerAngles().y;
        return;
    }
    const std::string zoneId = player->currentZoneLevelId;
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const auto layers = progression->zoneAreasUnlocked.GetOr(zoneId);
    std::optional<IntVector2> cell =
        tiledDataProvider->TILED_GetObjectPositionInLayers(zoneId, ship->objectId(), layers);
    if (!cell) {
        const Ref<LevelDetailsData> zone = dataProviderSystem->GetLevelDetailsData(zoneId);
        if (zone) {
            cell = tiledDataProvider->TILED_GetObjectPositionInLayers(zoneId, zone->zoneObjectId, layers);
        }
    }
    Vector3 position;
    if (cell) {
        position = GridLayout::WorldPosition(dataProviderSystem->GetGameConfig()->cartGridSettings, GridType::Cart,
                                             {static_cast<float>(cell->x), static_cast<float>(cell->y)});
    }
    shipData->CurrentPosition = position;
    ship->SetPosition(position);
    ship->SetLocalEulerAngles({0, shipData->CurrentRotation, 0});
}

void PlayerShipSpawnerSystem::Execute() {
    if (!update) {
        return;
    }
    if (!playerShip || !playerShip->IsAfloat()) {
        playerShip = nullptr;
        update = false;
        sparedFor = 0;
        return;
    }
    // The player cannot steer, nor see her, while a popup lies over the sea, and her first moments wait for it.
    if (IsTheSeaCovered()) {
        Spare(playerShip, SparedAfterAPopupSeconds);
    } else if (sparedFor > 0) {
        sparedFor -= GameTimeSystem::deltaTime();
        if (sparedFor <= 0) {
            playerShip->SetIsTargetable(targetableAfterwards);
        }
    }
    const Ref<RuntimeShipData> shipData = runtimeShipDataService->GetRuntimeShipData();
    shipData->CurrentPosition = playerShip->position();
    shipData->CurrentRotation = playerShip->localEulerAngles().y;
}

void PlayerShipSpawnerSystem::TearDown() {
    playerShip = nullptr;
    update = false;
    sparedFor = 0;
}

}  // namespace brinehold
