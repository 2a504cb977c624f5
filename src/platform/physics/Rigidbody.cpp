/*
 * Enters a body in the world's list while it is enabled, which is what gets it simulated.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace brinehold {

REGISTER_SCRIPT(Rigidbody);

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().rigidbodies.push_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(PhysicsWorld::Current().rigidbodies, this);
}

}  // namespace brinehold
