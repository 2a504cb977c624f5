#pragma once

#include "sea/ai/AIShipFighterOpponentThinker.h"

namespace brinehold {

/// Another player's ship with area weapons in a PvP battle: it attacks like the gun ship, from beyond the shortest
/// range of its weapons.
class AIShipAOEOpponentThinker : public AIShipFighterOpponentThinker {
protected:
    Matcher GetMatcher() const override;
    std::string GetAiTypeId(const Ref<GameEntity>& ship) const override;
    Vector3 GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
