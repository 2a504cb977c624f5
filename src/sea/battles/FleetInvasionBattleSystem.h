#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class FleetInvasionBattleService;
class GameEntity;
class MiniMapHUDSystem;
class RuntimePlayerDataService;
class TutorialService;
struct SkirmishData;

/// Referees one wave of a fleet invasion: the clock runs down from the time left over from the last wave plus three
/// minutes; the wave is won when no enemy is left, and the battle is over when the time runs out or the ship sinks.
class FleetInvasionBattleSystem : public IInitializeSystem,
                                  public IExecuteSystem,
                                  public ITearDownSystem,
                                  public IEventListener<std::string>,
                                  public IEventListener<Ref<GameEntity>> {
public:
    NESTED_NAMED_ENUM(BattleState, Starting = 0, Active = 1, Paused = 2, WaveComplete = 3, Ended = 4);

    static constexpr float WAVE_SECONDS = 180;

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

    /// Lets the clock run and the wave begin.
    void StartBattle();
    float GetTimeLeft() const { return timeLeft; }
    float GetBattleDuration() const { return battleDuration; }
    /// The enemies still afloat.
    int CountEnemies() const;

    Ref<SkirmishData> skirmishData;
    int battleEnemiesCount = 0;
    float timeLeft = 0;
    float battleDuration = 0;
    BattleState battleState = BattleState::Starting;

private:
    Injected<FleetInvasionBattleService> fleetInvasionBattleService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<MiniMapHUDSystem> miniMapHUDSystem;
};

}  // namespace brinehold
