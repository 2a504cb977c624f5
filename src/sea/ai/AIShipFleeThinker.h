#pragma once

#include "sea/ai/AIShipThinker.h"

namespace brinehold {

/// A ship that runs when it is attacked: leg after leg away from its attacker, or home when it has run too far, until
/// it has fled long enough and goes back to roaming.
class AIShipFleeThinker : public AIShipThinker {
protected:
    Matcher GetMatcher() const override;
    void UpdateFightState(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
