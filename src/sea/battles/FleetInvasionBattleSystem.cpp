/*
 * Runs one invasion wave as a small state machine driven by events and by the frame step. Loading
 * a level puts it in `Starting` with a fresh clock, and game time stands still until `StartBattle`
 * makes it `Active`. From then on `Execute` counts the clock down and the enemies, while the
 * destruction event watches for the player's ship. Either path leaves `Active` once and dispatches
 * the matching completion event, after which game time is stopped again.
 */
#include "sea/battles/FleetInvasionBattleSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/minimap/MiniMapHUDSystem.h"

namespace brinehold {
namespace {

// Lasting area effects carry enemy components too, so they are excluded; otherwise a lingering one
// would keep the wave from being won.
constexpr Matcher Enemies =
    GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats, GameMatcher::Enemy)
        .NoneOf(GameMatcher::DestroyZoneEntity, GameMatcher::PersistentAreaOfEffect);

}  // namespace

void FleetInvasionBattleSystem::Initialize() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION);
    skirmishData = nullptr;
    battleEnemiesCount = 0;
    timeLeft = 0;
    battleDuration = 0;
    battleState = BattleState::Starting;
}

void FleetInvasionBattleSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId.clear();
}

void FleetInvasionBattleSystem::Receive(const std::string& eventId, const std::string& /*levelId*/) {
    if (eventId != Constants::EVENT_LOAD_LEVEL) {
        return;
    }
    battleState = BattleState::Starting;
    skirmishData =
        dataProviderSystem->GetSkirmish(runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId);
    battleDuration = 0;
    // Time saved in the last wave carries over: 40 seconds left gives 40 + 180 = 220.
    timeLeft = fleetInvasionBattleService->TimeRemainingAtEndOfWave + WAVE_SECONDS;
    if (skirmishData) {
        tutorialService->Notify(skirmishData->tutorialDialogTriggerId);
    }
    miniMapHUDSystem->ReenableMinimap();
}

void FleetInvasionBattleSystem::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    // Only an `Active` battle can be lost, so a ship that sinks after the wave is complete changes
    // nothing.
    if (eventId != Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION || battleState != BattleState::Active) {
        return;
    }
    if (!entity || !entity->isPlayer()) {
        return;
    }
    battleState = BattleState::Ended;
    EventDispatcherService<>::Dispatch(Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE);
    AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_DEFEAT);
}

void FleetInvasionBattleSystem::StartBattle() {
    // Both steps are needed: with time resumed but the state not `Active`, the next `Execute`
    // would stop time again.
    GameTimeSystem::Resume();
    battleState = BattleState::Active;
}

int FleetInvasionBattleSystem::CountEnemies() const {
    int count = 0;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Enemies)) {
        // A snapshot may still hold one that an earlier step destroyed.
        if (entity->hasZoneObject() && entity->isEnemy() && !entity->isDestroyZoneEntity()) {
            ++count;
        }
    }
    return count;
}

void FleetInvasionBattleSystem::Execute() {
    if (battleState != BattleState::Active) {
        GameTimeSystem::Stop();
        return;
    }
    const float step = GameTimeSystem::deltaTime();
    timeLeft -= step;
    battleDuration += step;
    battleEnemiesCount = CountEnemies();
    // Enemies are checked before the clock, so a wave whose last enemy falls on the frame where
    // `timeLeft` drops to -0.01 is still won. A clock at exactly 0 plays on for one more frame.
    if (battleEnemiesCount == 0) {
        battleState = BattleState::WaveComplete;
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE);
    } else if (timeLeft < 0) {
        battleState = BattleState::Ended;
        EventDispatcherService<>::Dispatch(Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE);
        AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_TIME_UP);
    }
}

}  // namespace brinehold
