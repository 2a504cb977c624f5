#pragma once

#include <string>
#include <utility>
#include <vector>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class LevelLoaderSystem;
class RewardService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SpriteAtlasService;
class TutorialService;
struct GridObjectData;

/// "SPAWN_ON_GRID": the way by which every object reaches a grid. It reports each object that it places, and stops
/// with a failure at the first that it cannot.
class SpawnOnGridCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override { ChainAndNotify(run); }

    std::pair<std::string, int> GetObjectIdAndCount(const CommandData& commandData);
    /// None when there is no such object or no room for it.
    Ref<GameEntity> CreateAndPlace(const CommandArguments& run, const std::string& objectId);
    bool ExecuteGridLogic(const CommandArguments& run, const Ref<GameEntity>& entity);
    Ref<GameEntity> FindPlace(const CommandArguments& run, const Ref<GameEntity>& entity);
    /// Moves other objects aside, for one that needs more cells together than are free.
    void FreeSpaceForEntity(const Ref<GameEntity>& entity);
    bool TryMoveOccupant(const Ref<GameEntity>& cell, const std::vector<Ref<GameEntity>>& avoided);
    void ShowInsideDeadLand(GameEntity& deadLand, const GridObjectData& contained);
    static void AnimateEntity(const CommandData& commandData, const Ref<GameEntity>& entity);
    void ExecuteEntityCommands(const CommandData& commandData, const Ref<GameEntity>& entity);
    static void UpdateQuest(const GameEntity& entity);
    void ExecuteDepotSpecificLogic(const GameEntity& depot);
    void ClaimIsland(const GameEntity& depot, const std::string& levelId);
    void EnableRawResources();
    void ExecuteVFX(const CommandArguments& run, const Ref<GameEntity>& entity);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TutorialService> tutorialService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<RewardService> rewardService;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<FactoryGUI> factoryGUI;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
