#pragma once

#include <optional>
#include <string>

#include "app/base/events/IEventListener.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/DateTime.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CloudService;
class DataProviderSystem;
class RuntimeCurrencyDataService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class TimeService;

/// Keeps the game's copy of the server clock running, and with it the player's countdowns. Whenever the server's time
/// is learnt again it catches up on the time that went by unseen. It also numbers the sessions.
class GameBackgroundCalculator : public AwakeStateSystem,
                                 public IExecuteSystem,
                                 public IEventListener<>,
                                 public IEventListener<DateTime> {
public:
    void Execute() override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const DateTime& serverDateTime) override;
    void OnSessionEnding();
    void OnSessionCreated();

    /// Counts down the cooldowns of the chest-mission slots and announces each one that is over. Nothing calls it yet,
    /// since chest missions are not switched on.
    void UpdateMissionTimers(float elapsedSeconds, DateTime serverTime);
    void UpdateSystemServerTimersDebug() {}
    void ReduceTimersDebug(float /*seconds*/) {}

    /// Counts the starts of the game on this device. Objects that last one session are tagged with it.
    int SessionIndex = 0;

private:
    void Awake() override;
    void StartSession();
    void UpdateShipStats();
    void AdvanceFrame(float seconds);

    void CatchUpAtStart();
    void CatchUpOnResume(DateTime serverTime);
    /// The seconds that went by unseen; none for a player whose clock has never run.
    std::optional<float> Synchronise(DateTime serverTime);
    void RepairShipWhenPossible(float seconds);

    Injected<CloudService> cloudService;
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeCurrencyDataService> currencyService;
    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeShipDataService> shipService;
    Injected<TimeService> timeService;

    bool isPause = false;
    bool firstTick = true;
    bool canIncrementTotalPlayedTime = true;
    /// Time away that waits for the first level, since an island's buildings do the repairing.
    std::optional<float> pendingRepairSeconds;
};

}  // namespace brinehold
