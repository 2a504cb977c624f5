/*
 * Start records the emission of each trail, Update sets a fraction of it by the ship's speed, and
 * OnDisable puts the full values back.
 */
#include "entities/views/TrailController.h"

#include "platform/core/Maths.h"
#include "platform/physics/Rigidbody.h"

namespace brinehold {

namespace {

constexpr float SpeedOfFirstWake = 1.5f;

}  // namespace

REGISTER_SCRIPT(TrailController);

void TrailController::Start() {
    ship = GetNode().GetScriptInParent<Rigidbody>();
    for (const Handle<ParticleSystem>& trail : trails) {
        emitAmount.push_back(trail->rateOverDistance);
    }
}

void TrailController::Update() {
    if (ship) {
        // A speed of 2 gives a factor of 0.5.
        ScaleEmission(Maths::Clamp01(ship->velocity.Magnitude() - SpeedOfFirstWake));
    }
}

void TrailController::OnDisable() {
    ScaleEmission(1);
}

void TrailController::ScaleEmission(float factor) {
    // Counts the recorded amounts, which are missing until Start, so disabling the node earlier
    // changes nothing.
    for (std::size_t index = 0; index < emitAmount.size(); ++index) {
        if (const Handle<ParticleSystem>& trail = trails.at(index)) {
            trail->rateOverDistance = emitAmount.at(index) * factor;
        }
    }
}

}  // namespace brinehold
