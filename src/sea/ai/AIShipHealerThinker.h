#pragma once

#include "sea/ai/AIShipFighterThinker.h"

namespace brinehold {

/// A ship that mends its friends: it never roams, but keeps station on the most damaged friend within reach, where its
/// healing guns find it. With nobody in reach it makes for the last place it steered to.
class AIShipHealerThinker : public AIShipFighterThinker {
protected:
    Matcher GetMatcher() const override;
    void UpdateRoamingState(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
    Ref<GameEntity> GetTarget(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
};

}  // namespace brinehold
