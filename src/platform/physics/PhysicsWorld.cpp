/*
 * Keeps the lists of enabled colliders and bodies, and steps the ground simulation in the physics
 * phase of the frame loop.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/physics/GroundSimulation.h"

namespace brinehold {

PhysicsWorld::PhysicsWorld() {
    Slot<FrameLoop>().On(FramePhase::Physics, this, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Slot<PhysicsWorld>();
}

void PhysicsWorld::Step() {
    if (!autoSimulation || rigidbodies.empty()) {
        // Nothing is lost by this, as the next simulation is built from the scene again.
        simulation.reset();
        return;
    }
    if (!simulation) {
        simulation = std::make_unique<GroundSimulation>();
    }
    simulation->Step(rigidbodies, colliders, Time::FixedDeltaTime());
}

}  // namespace brinehold
