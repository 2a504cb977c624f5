#pragma once

#include "sea/ai/AIShipFighterThinker.h"

namespace brinehold {

/// A ship that lays mines and caltrops: it races to a point ahead of its target's bow, so that what it drops lies in
/// the target's way.
class AIShipTrailThinker : public AIShipFighterThinker {
protected:
    Matcher GetMatcher() const override;
    Vector3 GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
