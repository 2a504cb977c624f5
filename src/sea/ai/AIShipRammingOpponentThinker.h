#pragma once

#include "sea/ai/AIShipFighterOpponentThinker.h"

namespace brinehold {

/// Another player's rammer in a PvP battle: it goes straight for the player's ship, always ready.
class AIShipRammingOpponentThinker : public AIShipFighterOpponentThinker {
protected:
    Matcher GetMatcher() const override;
    std::string GetAiTypeId(const Ref<GameEntity>& ship) const override;
    Vector3 GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
    Vector3 CheckCollisionForTargetPos(const Ref<GameEntity>& /*ship*/, Vector3 offset) override { return offset; }
    bool AnyWeaponReloaded(const Ref<GameEntity>& /*ship*/) override { return true; }
};

}  // namespace brinehold
