/*
 * Writes the ship's previous position and rotation together from a single source, so the two stay
 * a matching pair.
 */
#include "sea_ui/entry/BattleReturnPoint.h"

#include "data/records/save/RuntimeShipData.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "platform/scene/Node.h"

namespace brinehold {

void NoteBattleReturnPoint(RuntimeShipData& ship, const std::optional<FloatVector3>& chartPosition,
                           const Ref<GameEntity>& shipAtSea) {
    if (chartPosition) {
        ship.PreviousPosition = *chartPosition;
        // The record keeps its heading as one angle, which becomes the turn about the y axis.
        ship.PreviousRotation = FloatVector3(0, ship.CurrentRotation, 0);
    } else if (shipAtSea && shipAtSea->hasView()) {
        ship.PreviousPosition = FloatVector3(shipAtSea->position());
        ship.PreviousRotation = FloatVector3(shipAtSea->viewObject()->LocalEulerAngles());
    }
}

}  // namespace brinehold
