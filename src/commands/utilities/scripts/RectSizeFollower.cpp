/*
 * Compares sizes every frame but writes only on a difference, and needs both boxes set.
 */
#include "commands/utilities/scripts/RectSizeFollower.h"

namespace brinehold {

REGISTER_SCRIPT(RectSizeFollower);

void RectSizeFollower::Update() {
    if (selectedSize && followSize && selectedSize->Size() != followSize->Size()) {
        selectedSize->SetSize(followSize->Size());
    }
}

}  // namespace brinehold
