/*
 * Counts down the timers of entities and runs an entity's timeout command once for each timeout
 * that is due. Due runs gather in repeatCommand, which Rearm raises when a timer reaches zero and
 * CatchUp sets for time that has already passed. ExecuteTimeoutCommand works them off and then
 * clears the count. If the timer forwards time, the objects its command spawns are caught up
 * through the callback, and their own due runs wait for a later call of ExecuteTimeoutCommand.
 */
#include "commands/timed/TimedCommandSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/ObjectData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "island/grid/GridService.h"
#include "platform/core/Numbers.h"
#include "platform/ecs/Matcher.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"

namespace brinehold {

namespace {

constexpr int MostRepeatsWithoutContainer = 100;

// Moves a timer on by a stretch of time in one step. With maxTime 10, remainingTime 3 and 25
// elapsed, two whole cycles are counted and 5 is left. 3 - 5 is below zero, so a third run is
// added and remainingTime wraps to 8. A timer that stops on timeout counts no whole cycles, so it
// gets one run at most.
void CatchUp(TimedCommandComponent& timer, float elapseTime, int mostRepeats) {
    const float cycles = elapseTime / timer.maxTime;
    // A maxTime of zero makes the quotient infinite or not a number, which must not be turned into
    // an int.
    const int wholeCycles = timer.disableOnTimeout || !std::isfinite(cycles) ? 0 : Numbers::TruncateToInt(cycles);
    const float rest = elapseTime - timer.maxTime * static_cast<float>(wholeCycles);
    timer.repeatCommand = std::min(std::max(wholeCycles, 0), mostRepeats);
    timer.remainingTime -= std::min(std::max(rest, 0.0f), timer.maxTime);
    if (timer.remainingTime < 0) {
        ++timer.repeatCommand;
        timer.remainingTime += timer.maxTime;
        timer.enabled = !timer.disableOnTimeout;
    }
}

int MostRepeatsOf(const GameEntity& entity) {
    if (!entity.hasObjectContainer()) {
        return MostRepeatsWithoutContainer;
    }
    // Free room in the container: a storage of 10 that holds 4 allows 6 repeats.
    return entity.objectContainer().containerStorage - entity.objectContainer().currentAmount;
}

}  // namespace

void TimedCommandSystem::Execute() {
    constexpr Matcher Timed = GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::TimedCommand);
    const float gameDelta = GameTimeSystem::deltaTime();
    const float frameDelta = GameTimeSystem::unscaledDeltaTime();
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Timed)) {
        // Commands run for an earlier entity may have taken this one's timer away since the list
        // was made.
        if (!entity->hasTimedCommand()) {
            continue;
        }
        if (TimedCommandComponent& timer = entity->timedCommand(); timer.enabled) {
            timer.remainingTime -= timer.isTimeScalable ? gameDelta : frameDelta;
        }
        if (tutorialService->IsTutorialActive()) {
            return;
        }
        ExecuteTimeoutCommand(entity);
    }
}

void TimedCommandSystem::ExecuteTimeoutCommand(const Ref<GameEntity>& entity) {
    if (entity->timedCommand().remainingTime <= 0) {
        Rearm(*entity);
    }
    if (entity->timedCommand().repeatCommand < 1) {
        return;
    }
    // A copy, since the commands below may change or remove the component.
    const TimedCommandComponent timer = entity->timedCommand();
    // With maxTime 10, remainingTime 4 and three repeats this is |4 - 10 - 30| = 36. Right after a
    // first Rearm it is |10 - 10 - 10| = 10.
    const float leftOver =
        std::abs(timer.remainingTime - timer.maxTime - timer.maxTime * static_cast<float>(timer.repeatCommand));
    CommandAction forward;
    if (timer.forwardTimeOnTimeout) {
        forward = [leftOver](const CommandCallback& report) { TimeoutCallback(report, leftOver); };
    }

    // A command may destroy the object, or end the repeats by resetting their count.
    const std::uint64_t uniqueId = entity->uniqueId();
    // The id is compared as well, so an entity that has object data again under another id does
    // not receive the remaining repeats.
    const auto isStillThere = [&] { return entity->hasObjectData() && entity->uniqueId() == uniqueId; };
    int repeats = timer.repeatCommand;
    for (int done = 0; done < repeats && isStillThere() && entity->hasCommand(); ++done) {
        // Command and cell are read anew for each repeat, as the run before may have changed them.
        const std::string onTimeout = entity->command().onTimeoutCommand;
        const Ref<GameEntity> cell = entity->hasGrid() ? entity->grid().pivot : nullptr;
        commandSystem->Execute(forward, onTimeout, entity->HUDPivot(), cell, entity);
        if (isStillThere() && entity->hasTimedCommand()) {
            repeats = entity->timedCommand().repeatCommand;
        }
    }
    if (isStillThere() && entity->hasTimedCommand()) {
        entity->timedCommand().repeatCommand = 0;
    }
}

void TimedCommandSystem::TimeoutCallback(const CommandCallback& commandCallback, float elapseTime) {
    const Ref<GameEntity>& spawned = commandCallback.spawned;
    if (!spawned) {
        return;
    }
    if (spawned->hasObjectContainer()) {
        // Emptied and enabled before the catch-up: the repeats are capped by the free room, and a
        // disabled timer would be skipped.
        spawned->objectContainer().currentAmount = 0;
        if (spawned->hasTimedCommand()) {
            spawned->timedCommand().enabled = true;
        }
    }
    SetTimedCommandComponent(spawned, elapseTime);
}

void TimedCommandSystem::SetTimedCommandComponent(const Ref<GameEntity>& entity, float elapseTime) {
    if (entity->hasTimedCommand() && entity->timedCommand().enabled) {
        CatchUp(entity->timedCommand(), elapseTime, MostRepeatsOf(*entity));
    }
    GridService::UpdateObjectContainersTimedCommand(entity);
}

// Adds one due run and starts the next cycle. The length is fetched again each time, from the zone
// group for a zone object and otherwise from the timer's own range. Setting remainingTime back
// matters even for a timer that is now disabled, since a value of zero or less would count as
// another timeout.
void TimedCommandSystem::Rearm(const GameEntity& entity) {
    TimedCommandComponent& timer = entity.timedCommand();
    const Ref<ZoneObjectData> zoneObject = dataProvider->GetZoneObjectData(entity.objectId());
    ++timer.repeatCommand;
    timer.maxTime = zoneObject ? zoneLevelObjectsLoaderSystem->GetGroupSpawnTimer(zoneObject, timer.timeout)
                               : timer.timeout.GetRange();
    timer.remainingTime = timer.maxTime;
    timer.enabled = !timer.disableOnTimeout;
}

}  // namespace brinehold
