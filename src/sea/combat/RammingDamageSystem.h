#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class Collider;
class DataProviderSystem;
class EntityFactory;
class FactoryGUI;
class GameEntity;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class TutorialService;
struct Armor;
struct LevelDetailsData;

/// Rams: a ship whose armour has a ram hurts the foes that its bow touches while it sails fast enough, once per cool
/// down of that armour. Armour, reflection, life steal and the tallies work as for shots; a ram never misses its aim
/// and never strikes a critical blow.
class RammingDamageSystem : public IInitializeSystem, public IExecuteSystem {
public:
    static constexpr std::size_t MAX_AOE_HIT_ALLOCATION = 5;

    void Initialize() override;
    void Execute() override;

private:
    bool MayRam(const GameEntity& ship, Vector3 focus) const;
    void Ram(const Ref<GameEntity>& attacker);
    void Strike(const Ref<GameEntity>& attacker, Armor& armor, const Ref<GameEntity>& defender,
                const Handle<Collider>& collider, Vector3 bow);
    void Reflect(const Ref<GameEntity>& attacker, const Ref<GameEntity>& defender, float damage,
                 const std::string& textTemplate);
    void ReduceHp(const Ref<GameEntity>& attacker, const Ref<GameEntity>& defender, const Armor& armor, float damage,
                  float resisted);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProvider;
    Injected<CameraService> cameraService;
    Injected<EntityFactory> entityFactory;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGUI;
    Ref<LevelDetailsData> levelDetails;
    Vector3 cameraOffset;
};

}  // namespace brinehold
