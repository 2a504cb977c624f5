#pragma once

#include "sea/ai/AIShipFighterThinker.h"

namespace brinehold {

/// A ship that fights with its bow: it steers straight at its target, through whatever lies between.
class AIShipRammingThinker : public AIShipFighterThinker {
protected:
    Matcher GetMatcher() const override;
    Vector3 CheckCollisionForTargetPos(const Ref<GameEntity>& /*ship*/, Vector3 offset) override { return offset; }
    bool AnyWeaponReloaded(const Ref<GameEntity>& /*ship*/) override { return true; }
    Vector3 GetTargetPosOffset(const Ref<GameEntity>& /*ship*/, AIShipComponent& /*ai*/) override { return {}; }
};

}  // namespace brinehold
