#pragma once

#include <memory>
#include <vector>

namespace brinehold {

class Collider;
class Rigidbody;

/// Moves bodies on the ground plane, where each collider is its shadow from above. Two of them block each other only
/// where their heights overlap too. The scene is the truth: every step first brings the simulation in line with it.
class GroundSimulation {
public:
    GroundSimulation();
    ~GroundSimulation();

    void Step(const std::vector<Rigidbody*>& rigidbodies, const std::vector<Collider*>& colliders, float seconds);

private:
    class World;

    std::unique_ptr<World> world;
};

}  // namespace brinehold
