/*
 * Sets the chosen node's local position on disable, or does nothing without one.
 */
#include "entities/views/SetPositionOnDisable.h"

namespace brinehold {

REGISTER_SCRIPT(SetPositionOnDisable);

void SetPositionOnDisable::OnDisable() {
    if (transformForReposition) {
        transformForReposition->SetLocalPosition(localPositionOnDisable);
    }
}

}  // namespace brinehold
