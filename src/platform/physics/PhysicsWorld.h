#pragma once

#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/physics/ColliderGrid.h"

namespace brinehold {

class Collider;
class GroundSimulation;
class Rigidbody;

/// The colliders and bodies that count right now, in the order in which they were enabled.
class PhysicsWorld : public LifetimeOwner {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    std::vector<Collider*> colliders;
    /// The same colliders by where they stand.
    ColliderGrid grid;
    std::vector<Rigidbody*> rigidbodies;
    bool autoSimulation = true;

private:
    void Step();

    std::unique_ptr<GroundSimulation> simulation;
};

}  // namespace brinehold
