#pragma once

#include <vector>

#include "app/base/events/IEventListener.h"
#include "data/records/save/Loot.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "sea/combat/HpChangedEvent.h"

namespace brinehold {

class CancellationTokenService;
class DataProviderSystem;
class FleetInvasionBattleSystem;
class FleetService;
class GUIService;
class LevelLoaderSystem;
class PvpService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
struct FleetData;
struct FleetInvasionBattleData;
struct SkirmishData;

/// The local player's attempt at a fleet invasion: the waves one after another, the score (damage to the enemy and a
/// bonus for each cleared wave), the time carried from wave to wave, and at the end the score sent to the fleet and the
/// results shown. It also knows how many hit points an invasion holds, which turns a fleet's score into a reward.
class FleetInvasionBattleService : public IEventListener<>, public IEventListener<HpChangedEvent> {
public:
    static constexpr float WAVE_DURATION_SECONDS = 180;

    /// The fleet must have an invasion whose waves the tables hold.
    void InitialiseNewBattle(Ref<FleetData> fleetData);
    void SurrenderFleetInvasion();
    /// Ends the battle once: submits the score and shows the results. Later calls do nothing.
    void CompleteBattle();
    void OnBattleComplete() { CompleteBattle(); }

    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const HpChangedEvent& change) override;

    int CurrentWaveNumber() const { return currentWaveIndex + 1; }
    int TotalWaveNumber() const { return totalWaveCount; }
    int WavesCompleted() const { return wavesCompleted; }
    int GetScore() const { return totalScore; }
    float GetTotalDamageReceived() const { return totalDamageReceived; }
    float GetTotalDamageDone() const { return totalDamageDone; }
    bool IsLastWave() const;
    /// The tables hold every wave of the fleet's invasion.
    bool HasWaves(const FleetData& fleet) const;
    bool IsRunning() const { return isRunning; }
    /// Mails home what the hold had no room for during the battle, with what still floats in the waters of the wave
    /// being left: each wave's waters go unsaved. Called as the battle ends, and again as its results are put away,
    /// for what the last foe to sink spilled after that.
    void SendCargoHome();

    float GetTotalHpForSkirmish(const SkirmishData& skirmish);
    int GetBonusForSkirmish(float hp, const FleetData& fleet);
    float GetTotalHpForInvasion(const FleetInvasionBattleData& battle, const FleetData& fleet);
    float GetTotalPossibleHpForFleet(const FleetInvasionBattleData& battle, const FleetData& fleet);

    int currentWaveIndex = 0;
    int totalWaveCount = 0;
    int wavesCompleted = 0;
    int totalScore = 0;
    float totalDamageReceived = 0;
    float totalDamageDone = 0;
    Ref<FleetData> cachedFleetData;
    /// The referee's time left when the last wave was cleared.
    float TimeRemainingAtEndOfWave = 0;

private:
    void OnWaveComplete();
    void LoadNextWave();
    Ref<FleetInvasionBattleData> BattleData() const;
    Ref<SkirmishData> WaveSkirmish(int index) const;

    /// Taken from the waters of waves already left, and not yet mailed.
    std::vector<Loot> cargoAdrift;
    void ShowResults(int score, Ref<FleetData> fleet, int previousScore);

    Injected<FleetInvasionBattleSystem> fleetInvasionBattleSystem;
    Injected<CancellationTokenService> cancellationTokenService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<LevelLoaderSystem> levelLoaderSystem;
    Injected<FleetService> fleetService;
    Injected<GUIService> guiService;
    Injected<PvpService> pvpService;
    /// The delayed wave loads and referee starts; ending the battle drops them.
    Lifetime pendingCalls;
    bool isRunning = false;
};

}  // namespace brinehold
