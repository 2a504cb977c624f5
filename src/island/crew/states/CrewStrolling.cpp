/*
 * Drives strolling with a countdown: when it runs out, Update may take a spot from ChooseSpot and
 * walk there, and between thoughts it checks for arrival. Subclasses fill cells on entry.
 */
#include "island/crew/states/CrewStrolling.h"

#include <optional>

#include "app/base/time/GameTimeSystem.h"
#include "data/records/common/FloatRange.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "platform/core/Random.h"

namespace brinehold {

namespace {

const FloatRange THINK_TIME{2, 6};
/// One thought in this many ends in a walk.
constexpr int WalkOdds = 3;

}  // namespace

void CrewStrolling::Update() {
    if (!entity->hasView()) {
        return;
    }
    currentThinkTime -= GameTimeSystem::unscaledDeltaTime();
    if (currentThinkTime < 0) {
        // The first thought passes whatever the roll. Checking cells here is what lets ChooseSpot
        // pick from the list without a test of its own.
        const bool feelsLikeIt = Random::Range(0, WalkOdds) == 0 || forceWalk;
        if (const std::optional<Vector3> spot = feelsLikeIt && !cells.empty() ? ChooseSpot() : std::nullopt) {
            WalkTo(*spot);
            walk = true;
        }
        // Cleared even if no spot was found, so a failed first walk is not forced again.
        forceWalk = false;
        currentThinkTime = Random::Range(THINK_TIME.min, THINK_TIME.max);
    } else if (walk && SqrDistanceTo(Member().movePosition) < ArrivalRange()) {
        StandStill();
        walk = false;
    }
}

}  // namespace brinehold
