/*
 * Awake looks up the trail on its own node, and OnDisable empties it if there is one.
 */
#include "entities/views/TrailClearer.h"

#include "platform/render/world/TrailRenderer.h"

namespace brinehold {

REGISTER_SCRIPT(TrailClearer);

void TrailClearer::Awake() {
    trail = GetScript<TrailRenderer>();
}

void TrailClearer::OnDisable() {
    if (trail) {
        trail->Clear();
    }
}

}  // namespace brinehold
