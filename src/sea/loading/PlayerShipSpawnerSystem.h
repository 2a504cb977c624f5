#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GameEntity;
class GUIService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SceneSystem;
class ShipCameraSystem;
class TILED_DataProvider;

/// Puts the player's ship to sea whenever a sea level starts: at the battle's spawn point, where it last sailed, at the
/// port of the island it left, or where it stood before a battle. Afterwards it notes the ship's position in the save
/// every frame, so that the ship comes back where it was. Put to sea from a port, from her deck or back from a battle,
/// the ship is left be by foes for her first moments, so that whatever lies where she comes out cannot sink her before
/// the player has a hand on the helm; a ship sunk and sent back to fight on is not spared. Nor is she harmed while a
/// popup or a screen lies over the sea, when the player can neither see nor steer her; her first moments at sea wait
/// for it to go, and she is left be for a moment more after any such popup.
class PlayerShipSpawnerSystem : public IInitializeSystem, public IExecuteSystem, public ITearDownSystem {
public:
    void Initialize() override { SpawnPlayer3DShip(false); }
    void Execute() override;
    void TearDown() override;

    /// `forceSpawnInZone` puts the ship back where it sank, for another try in the same zone.
    void SpawnPlayer3DShip(bool forceSpawnInZone);

    Ref<GameEntity> PlayerShip() const { return playerShip; }

private:
    void Place(const Ref<GameEntity>& ship, bool forceSpawnInZone);
    bool PlaceOnSpawnPoint(const Ref<GameEntity>& ship);
    void PlaceAtPort(const Ref<GameEntity>& ship);
    /// Foes do not take the ship for a target for at least `seconds` more.
    void Spare(const Ref<GameEntity>& ship, float seconds);
    bool IsTheSeaCovered() const;

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<ShipCameraSystem> shipCameraSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<EntityFactory> entityFactory;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;

    Ref<GameEntity> playerShip;
    bool update = false;
    /// Game seconds left in which foes do not take the ship for a target.
    float sparedFor = 0;
    /// Whether the ship is a target once they are over.
    bool targetableAfterwards = true;
};

}  // namespace brinehold
