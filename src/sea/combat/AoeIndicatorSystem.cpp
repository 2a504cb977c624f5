/*
 * Advances the clock of each area marker in game time, scales its disc to match, and destroys the
 * marker when its time and its shot are both gone.
 */
#include "sea/combat/AoeIndicatorSystem.h"

#include <algorithm>

#include "app/base/time/GameTimeSystem.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"

namespace brinehold {
namespace {

constexpr Matcher Markers = GameMatcher::AllOf(GameMatcher::View, GameMatcher::AoeIndicator);

}  // namespace

void AoeIndicatorSystem::Execute() {
    for (const Ref<GameEntity>& marker : Contexts::sharedInstance().game.GetEntities(Markers)) {
        if (!marker->hasAoeIndicator()) {
            continue;
        }
        AoeIndicatorComponent& indicator = marker->aoeIndicator();
        indicator.currentTime += GameTimeSystem::deltaTime();
        // A lifetime of 0 counts as complete, which avoids the division. With a lifetime of 2 and
        // a size of 6, the disc has scale 3 after 1 second and 6 after 2, then holds until expiry
        // just past 2.2 seconds.
        const float progress = indicator.lifetime > 0 ? indicator.currentTime / indicator.lifetime : 1;
        if (const Handle<Node> disc = marker->GetPivot("anticipation")) {
            disc->SetLocalScale(Vector3::One * (std::min(progress, 1.0f) * indicator.size));
        }
        const bool shotInFlight = indicator.bullet && indicator.bullet->hasWeaponBullet();
        // A marker without a lifetime has none to wait out.
        const bool expired = indicator.lifetime > 0 ? progress > 1.1f : true;
        if (expired && !shotInFlight) {
            marker->Destroy();
        }
    }
}

}  // namespace brinehold
