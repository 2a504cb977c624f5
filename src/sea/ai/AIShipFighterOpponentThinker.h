#pragma once

#include "sea/ai/AIShipFighterThinker.h"

namespace brinehold {

/// Another player's gun ship in a PvP battle: it goes for the player's ship whenever a weapon is ready and circles
/// its spawn point while every gun reloads.
class AIShipFighterOpponentThinker : public AIShipFighterThinker {
protected:
    Matcher GetMatcher() const override;
    void UpdateState(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
    std::string GetAiTypeId(const Ref<GameEntity>& ship) const override;
    Ref<GameEntity> GetTarget(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
