/*
 * Places each moving entity by the share of its time that has passed, not by adding steps, so
 * uneven frames do not build up an error.
 */
#include "sea/steering/MoveToSystem.h"

#include <cmath>

#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/async/Time.h"
#include "platform/core/Maths.h"

namespace brinehold {
namespace {

constexpr Matcher Moving = GameMatcher::AllOf(GameMatcher::MoveTo);

}  // namespace

void MoveToSystem::Execute() {
    const float now = static_cast<float>(Time::ScaledTime());
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Moving)) {
        if (!entity->hasMoveTo() || !entity->hasView()) {
            continue;
        }
        const MoveToComponent move = entity->moveTo();
        // A duration of zero counts as finished at once, which avoids the division.
        const float progress = move.Duration > 0 ? (now - move.StartTime) / move.Duration : 1;
        const Vector3 path = move.EndPos - move.StartPos;
        // The arc peaks halfway, as high as the path is long: a throw over 10 units rises 10.
        const float arc = move.IsProjectile ? std::sin(progress * Maths::Pi) * path.Magnitude() : 0;
        entity->SetPosition(move.StartPos + path * Maths::Clamp(progress, 0, 1) + Vector3{0, arc, 0});
        // Only the MoveTo component goes, not the entity.
        if (progress >= 1 && move.IsDestroyedOnComplete) {
            entity->RemoveMoveTo();
        }
    }
}

}  // namespace brinehold
