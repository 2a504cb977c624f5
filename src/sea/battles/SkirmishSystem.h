#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "data/records/save/Loot.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "sea/battles/StrongholdAnalyticsState.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class GameEntity;
class IGameServices;
class LevelPersistentSystem;
class RewardService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class SceneSystem;
class TutorialService;
class ZoneLevelObjectsLoaderSystem;
struct RuntimeQuestData;
struct RuntimeZoneObjectData;
struct SkirmishData;
struct ToggleSkirmishPauseModeTutorialEvent;
struct TribeData;

/// A reward of a stronghold challenge, and whether the battle time has won it yet.
struct ChallengeRewardState {
    Loot Reward;
    bool Unlocked = false;
    int Duration = 0;
};

/// The referee of the battle maps: plain skirmishes, fort and stronghold battles, battles against tribes, rescues and
/// the skirmishes of chapter quests. It counts the ships on each side, declares the battle won or lost, opens the
/// result screen and reports the outcome to tasks, quests, analytics and the saved zone. The entry screens say what
/// kind of battle it is before the map loads.
class SkirmishSystem : public IInitializeSystem,
                       public IExecuteSystem,
                       public ITearDownSystem,
                       public IEventListener<std::string>,
                       public IEventListener<Ref<GameEntity>>,
                       public IEventListener<Ref<RuntimeQuestData>> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;
    void Receive(const std::string& eventId, const Ref<RuntimeQuestData>& quest) override;
    void OnTogglePause(const ToggleSkirmishPauseModeTutorialEvent& message);

    bool IsWon() const { return won; }
    bool IsFinished() const { return finished; }
    float GetElapsedTimeSecond() const { return timeElapsed; }
    int GetRescueAlliesCount() const { return rescueAlliesCount; }
    int GetRescueEnemiesCount() const { return rescueEnemiesCount; }
    int GetBattleEnemiesCount() const { return battleEnemiesCount; }

    void SetTribeData(const Ref<TribeData>& tribe) { tribeData = tribe; }
    Ref<TribeData> GetTribeData() const { return tribeData; }
    void SetIsFort(bool value) { isFort = value; }
    bool GetIsFort() const { return isFort; }
    void SetIsStronghold(bool value) { isStronghold = value; }
    bool GetIsStronghold() const { return isStronghold; }

    std::vector<ChallengeRewardState> GetChallengeRewardState();

    void WinSkirmish();
    void LoseSkirmish();
    void CheckBossWinLoseConditions() { CheckBattle(); }
    /// The player gave up: the battle is lost, and no referee flow follows, whatever sinks afterwards.
    void Surrender();

    Ref<brinehold::StrongholdAnalyticsState> StrongholdAnalyticsState;

private:
    void Refresh();
    void CheckBattle();
    void CheckRescue();
    void Finish(bool hasWon);
    void RunFlowOnce();
    void WinFlow();
    void LoseFlow();
    bool IsTribeBattle() const;
    Ref<RuntimeZoneObjectData> BattleRecord();
    void RemoveBattleRecord();
    int CountSide(bool enemies) const;
    float PlayerHp() const;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<TutorialService> tutorialService;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RewardService> rewardService;
    Injected<SceneSystem> sceneSystem;
    Injected<IGameServices> gameServices;
    Injected<GUIService> guiService;

    Ref<RuntimeQuestData> runtimeQuestData;
    Ref<SkirmishData> skirmishData;
    Ref<GameEntity> playerEntity;
    std::uint64_t skirmishUniqueId = 0;
    Ref<TribeData> tribeData;
    int rescueAlliesCount = 0;
    int rescueEnemiesCount = 0;
    int battleEnemiesCount = 0;
    bool finished = false;
    bool won = false;
    bool isPaused = false;
    /// The result flow has run for this battle; it runs once.
    bool flowDone = false;
    float timeElapsed = 0;
    bool isFort = false;
    bool isStronghold = false;
};

}  // namespace brinehold
