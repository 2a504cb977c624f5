#pragma once

#include "sea/ai/AIShipThinker.h"

namespace brinehold {

/// A ship that fights with its guns: once something has hit it (or it has fired at something) it keeps station on
/// its target's quarter, side-steps now and then, and gives up when the target runs away or it strays too far from
/// home. The other fighting kinds differ from it only in where they keep station and whom they pick.
class AIShipFighterThinker : public AIShipThinker {
protected:
    void UpdateDeltaTimes(AIShipComponent& ai) override;
    void UpdateState(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
    void UpdateFightState(const Ref<GameEntity>& ship, AIShipComponent& ai) override;
    Matcher GetMatcher() const override;

    virtual bool AnyWeaponReloaded(const Ref<GameEntity>& ship);
    virtual Ref<GameEntity> GetTarget(const Ref<GameEntity>& ship, AIShipComponent& ai);
    virtual Vector3 GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai);

    void ChooseRandomDistanceValues(AIShipComponent& ai) const;
    /// Astern of the target by the front distance and abeam by the side distance, on the side the ship is already on.
    Vector3 StationOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) const;

    /// Shared by every ship that this thinker steers, and kept across levels.
    bool canSetManoeuvreTime = true;
};

}  // namespace brinehold
