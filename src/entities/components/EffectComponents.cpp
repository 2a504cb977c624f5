/*
 * Deactivates the smoke node if there is one and keeps the handle.
 */
#include "entities/components/EffectComponents.h"

#include "platform/scene/Node.h"

namespace brinehold {

void ZoneObjectStateVFXComponent::Cleanup() const {
    if (smokeVFX) {
        smokeVFX->SetActive(false);
    }
}

}  // namespace brinehold
