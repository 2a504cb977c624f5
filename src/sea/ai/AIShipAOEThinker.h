#pragma once

#include "sea/ai/AIShipFighterThinker.h"

namespace brinehold {

/// A ship with area weapons, which lob their shots from afar: it keeps station like a fighter, but never closer to its
/// target than its weapons can fire.
class AIShipAOEThinker : public AIShipFighterThinker {
public:
    /// Within the shortest range, a point back out between the two ranges, on the line from the target to the ship;
    /// farther out, the fighter's station.
    static Vector3 AreaOffset(const GameEntity& ship, const GameEntity& target, float minRange, float maxRange,
                              Vector3 station);

protected:
    Matcher GetMatcher() const override;
    Vector3 GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
