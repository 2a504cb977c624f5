#pragma once

#include "sea/ai/AIShipFighterOpponentThinker.h"

namespace brinehold {

/// Another player's mine layer in a PvP battle: it attacks like the gun ship, from ahead of the player's bow.
class AIShipTrailOpponentThinker : public AIShipFighterOpponentThinker {
protected:
    Matcher GetMatcher() const override;
    std::string GetAiTypeId(const Ref<GameEntity>& ship) const override;
    Vector3 GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
