/*
 * Switches a view's colliders together, skipping empty handles, and records the requested state in
 * isOn.
 */
#include "entities/components/PhysicsComponents.h"

#include "platform/physics/Collider.h"

namespace brinehold {

void CollidersComponent::SetActive(bool active) {
    isOn = active;
    for (const Handle<Collider>& collider : colliders) {
        if (collider) {
            collider->SetEnabled(active);
        }
    }
}

}  // namespace brinehold
