#pragma once

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataBindingService;
class RuntimeShipDataService;
struct RuntimeShipData;

/// Repairs the ship while the player is ashore. About once a second, whether or not the game clock runs, each object
/// that repairs adds its rate to the ship's hit points.
class ShipHpRegenerationSystem : public IInitializeSystem, public IExecuteSystem {
public:
    void Initialize() override;
    void Execute() override;

private:
    enum class RegenStates { Regen, NotRegen };

    void UpdateHpRegen(bool ignoreTimer);
    void CalcHpRegen();
    void CheckIfFullHp();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataBindingService> dataBinding;
    Ref<RuntimeShipData> shipData;
    RegenStates currRegenState = RegenStates::Regen;
    float elapseTime = 0;
};

}  // namespace brinehold
