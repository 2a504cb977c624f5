#pragma once

#include "island/crew/states/CrewStateBase.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class FactoryGUI;
class GameEntity;
class RewardService;
struct CommandData;
struct GridObjectData;
struct LootData;

/// A worker who harvests an object, round after round, until it is used up or the grid is full.
class CrewHarvest : public CrewStateBase {
public:
    void OnEnter(const Ref<IFSM>& previousState) override;
    void Update() override;
    void OnExit(const Ref<IFSM>& nextState) override;

    /// Seconds until the harvest is done, as the pirate's HUD shows it.
    float HarvestTimeLeft() const { return currHarvestTime; }

private:
    /// Both return false, and take nothing, when there is no room.
    bool HarvestObject(const Ref<GameEntity>& target);
    bool HarvestLoot(const Ref<GameEntity>& target);
    void GiveUp();

    Injected<RewardService> rewardService;
    Injected<CommandSystem> commandSystem;
    Injected<FactoryGUI> factoryGUI;

    float currHarvestTime = 0;
    Ref<GameEntity> harvestVFX;
    /// What the target holds: an object, or else a loot table.
    Ref<GridObjectData> harvestResult;
    Ref<LootData> harvestLootResult;
    Ref<CommandData> lootCommandData;
};

}  // namespace brinehold
