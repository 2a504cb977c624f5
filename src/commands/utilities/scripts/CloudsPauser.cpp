/*
 * Once the particle system becomes visible, lets it run for half a second and then pauses it, so
 * the cloud has spread before it freezes.
 */
#include "commands/utilities/scripts/CloudsPauser.h"

#include "commands/utilities/GameUtils.h"
#include "platform/render/world/ParticleSystem.h"

namespace brinehold {

REGISTER_SCRIPT(CloudsPauser);

namespace {

constexpr float SecondsToBillow = 0.5f;

}  // namespace

void CloudsPauser::Awake() {
    GetScript<ParticleSystem>()->WhenBecameVisible(this, [this] {
        GameUtils::DelayedCall(this, SecondsToBillow, [this] { GetScript<ParticleSystem>()->Pause(); });
    });
}

}  // namespace brinehold
