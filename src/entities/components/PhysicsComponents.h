#pragma once

#include <vector>

#include "platform/core/Handle.h"

namespace brinehold {

class Collider;
class Rigidbody;

/// The colliders of a view, which are switched on and off together.
struct CollidersComponent {
    std::vector<Handle<Collider>> colliders;
    bool isOn = true;

    void SetActive(bool active);
};

/// The body of something that moves at sea.
struct RigidbodyComponent {
    Handle<Rigidbody> value;
};

}  // namespace brinehold
