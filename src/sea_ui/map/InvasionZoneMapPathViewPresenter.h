#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

/// The arrow on the chart from a tribe's canoes to the island that they are heading for.
class InvasionZoneMapPathViewPresenter : public Script {
public:
    /// Both are positions on the chart. The arrow's up axis ends pointing from the island back to the canoes.
    void Setup(Vector2 originPosition, Vector2 destinationPosition);
    /// Degrees from the chart's up to the given direction, counter-clockwise positive.
    static float SignedAngleFromUp(Vector2 direction);

    Child<RectTransform> path{this, "path"};
};

}  // namespace brinehold
