/*
 * Gives a cell its shade and keeps its shore in step with where it lies.
 */
#include "island/grid/GroundTile.h"

#include "platform/render/Sprites.h"
#include "platform/render/world/SpriteRenderer.h"

namespace brinehold {

REGISTER_SCRIPT(GroundTile);

void GroundTile::Dress(bool isOdd, bool isInland) {
    ground->sprite = Sprites::Get(isOdd ? *odd : *even);
    if (!shoreLook) {
        return;
    }
    if (isInland && shore) {
        shore->Destroy();
    } else if (!isInland && !shore) {
        // A shore that exists is kept, so dressing a coastal cell twice builds one.
        shore = shoreLook.Instantiate(&GetNode());
    }
}

}  // namespace brinehold
