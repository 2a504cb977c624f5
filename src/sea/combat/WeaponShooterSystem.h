#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DataProviderSystem;
class EntityFactory;
class GameEntity;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
struct LevelDetailsData;
struct RuntimeShipData;
struct ShootingPatternData;
struct Weapon;

/// The guns of every armed thing at sea, the player's ship among them: each weapon cools down, picks the weakest foe
/// (or friend, for a healing weapon) in its range and arc, locks an aim point ahead of it, lays out its volley, warns
/// where area shots will land, and then fires the volley shot by shot. Ships far from the screen hold their fire.
class WeaponShooterSystem : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

    /// The weakest suitable target in the weapon's range and arc, or none.
    Ref<GameEntity> FindTargetInRange(const Ref<GameEntity>& shooter, const Weapon& weapon) const;
    /// The aim point for a target: ahead of it by the shot's flight time, with a spread that grows with distance.
    static Vector3 LockedAimPoint(const GameEntity& shooter, const GameEntity& target, const Weapon& weapon);
    /// Where each shot of a volley lands, in firing order.
    static std::vector<Vector3> LayOutVolley(const GameEntity& shooter, Vector3 aimPoint,
                                             const ShootingPatternData& pattern);

private:
    /// The targets of this frame in squares of the sea, each with its place in the context's order.
    using TargetGrid = std::unordered_map<std::int64_t, std::vector<std::pair<int, Ref<GameEntity>>>>;

    static TargetGrid GridOfTargets();
    Ref<GameEntity> FindTargetIn(const TargetGrid& grid, const Ref<GameEntity>& shooter, const Weapon& weapon) const;
    bool MayShoot(const GameEntity& shooter, Vector3 focus) const;
    void StepPatterns(const Ref<GameEntity>& shooter);
    void StepShooting(const Ref<GameEntity>& shooter);
    void PlaceMarker(const Ref<GameEntity>& shooter, Weapon& weapon);
    /// Returns whether the volley is over.
    bool Fire(const Ref<GameEntity>& shooter, Weapon& weapon, int weaponIndex);
    Ref<GameEntity> FindTargetInRadius(const Ref<GameEntity>& shooter, const Weapon& weapon) const;
    Vector3 MuzzleOf(const GameEntity& shooter, int weaponIndex) const;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<CameraService> cameraService;
    Injected<SceneSystem> sceneSystem;
    TargetGrid targets;
    Ref<RuntimeShipData> shipData;
    Ref<LevelDetailsData> levelDetails;
    Vector3 cameraOffset;
};

}  // namespace brinehold
