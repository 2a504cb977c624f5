#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/async/Task.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class GUIService;
class PvpBattleService;
class PvpRewardHelper;
class PvpService;
class RuntimeCurrencyDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TutorialService;
class ZoneLevelObjectsLoaderSystem;
struct HpChangedEvent;
struct RuntimeProfileData;
struct SkirmishData;

/// Referees a PvP battle: the player's ship against a computer-sailed copy of another captain's ship, against the
/// clock. It tells the match who won, waits for the server to book it, and then shows the result with trophies and the
/// league's progress. It keeps the time left and the opponent's hit points in the save, so that an interrupted battle
/// goes on where it stood.
class PvpBattleSystem : public IInitializeSystem,
                        public IExecuteSystem,
                        public ITearDownSystem,
                        public IEventListener<>,
                        public IEventListener<std::string>,
                        public IEventListener<Ref<GameEntity>>,
                        public IEventListener<HpChangedEvent> {
public:
    enum class BattleState { Starting = 0, Active = 1, Ending = 2, Ended = 3 };

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const std::string& levelId) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;
    void Receive(const std::string& eventId, const HpChangedEvent& change) override;

    /// The player gives up, or loses. Only a battle under way can be lost.
    void LosePvp();
    std::string GetCurrentMatchId() const;
    float GetTimeLeft() const { return timeLeft; }
    BattleState GetBattleState() const { return battleState; }

private:
    void WinPvp();
    void StartBattle();
    Task<> RunEndOfMatch();
    void ShowWin();
    void ShowLose();
    void RefundTokens();
    void OnAcknowledgementTimeout();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<PvpBattleService> pvpBattleService;
    Injected<PvpRewardHelper> pvpRewardHelper;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;

    Ref<SkirmishData> skirmishData;
    Ref<RuntimeProfileData> opponentData;
    float timeLeft = 0;
    bool playerWon = false;
    BattleState battleState = BattleState::Starting;
    /// Real seconds spent waiting for the server to book the end.
    float endingTimeout = 0;
    /// The result panels and rewards come once per battle, however often the end is retried.
    bool resultShown = false;
};

}  // namespace brinehold
