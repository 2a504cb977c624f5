#pragma once

#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Layers.h"
#include "sea/combat/ShotBroadPhase.h"

namespace brinehold {

class Collider;
class CommandSystem;
class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GameEntity;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class TutorialService;
struct EquipmentData;

/// Decides what each shot does when it lands or strikes a ship on its way: misses, immune targets, critical hits,
/// armour, reflected damage, life steal, the tutorial's mercy to the player's ship, the floating figures and effects,
/// the gameplay task events, "hp_changed" and the battle's damage tallies. A shot harms or heals at most one object.
/// It runs even while the game clock is stopped, so that nothing that has already landed is left hanging.
class BulletHitSystem : public AwakeStateSystem, public IExecuteSystem {
public:
    /// At most this many objects are looked at around one blast.
    static constexpr std::size_t MAX_AOE_HIT_ALLOCATION = 5;

    void Execute() override;

private:
    void Awake() override;
    void CheckShot(const Ref<GameEntity>& shot);
    bool HitArea(const Ref<GameEntity>& shot);
    bool Damage(const Ref<GameEntity>& shot, const Ref<GameEntity>& target, const Ref<EquipmentData>& equipment,
                const Handle<Collider>& collider);
    bool Heal(const Ref<GameEntity>& shot, const Ref<GameEntity>& target, const Handle<Collider>& collider);
    void Reflect(const Ref<GameEntity>& shot, const Ref<GameEntity>& target, float damage);
    void ReduceHp(const Ref<GameEntity>& shot, const Ref<GameEntity>& target, const Ref<EquipmentData>& equipment,
                  float damage, float resisted);
    void StealLifeForPlayer(const Ref<GameEntity>& shooter, float damage);
    void PlayEffect(const Ref<GameEntity>& shot, bool isHit, Vector3 position);
    void Remove(const Ref<GameEntity>& shot);
    void OnDestroyCommandSpawned(const Ref<GameEntity>& shot, const Ref<GameEntity>& spawned);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProvider;
    Injected<EntityFactory> entityFactory;
    Injected<CommandSystem> commandSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGUI;
    int zoneObjectLayerIndex = 0;
    ShotBroadPhase broadPhase;
};

}  // namespace brinehold
