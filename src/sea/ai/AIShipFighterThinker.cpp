/*
 * Runs the gun ship's fight: pick a target, steer for a station beside it, break off for a
 * side-step now and then, and check at intervals whether the fight is still worth keeping. Two
 * timers take turns, manoeuvreTime counting down to the next side-step and manoeuvreDurationTime
 * measuring the one under way. Subclasses change the fight through GetTarget, GetTargetPosOffset
 * and AnyWeaponReloaded, and UpdateFightState calls the offset only once the target has passed its
 * checks.
 */
#include "sea/ai/AIShipFighterThinker.h"

#include <cmath>
#include <limits>

#include "app/base/time/GameTimeSystem.h"
#include "data/records/sea/AIConfigData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "platform/core/Random.h"
#include "platform/scene/Node.h"
#include "sea/combat/Equipment.h"

namespace brinehold {

// Unlike the base version, this holds manoeuvreTime still while a side-step lasts, so the pause
// between two side-steps is counted from the end of the first.
void AIShipFighterThinker::UpdateDeltaTimes(AIShipComponent& ai) {
    const float deltaTime = GameTimeSystem::deltaTime();
    ai.thinkTime -= deltaTime;
    ai.stateTime += deltaTime;
    if (ai.manoeuvreDurationTime > 0) {
        ai.manoeuvreDurationTime -= deltaTime;
    } else if (ai.manoeuvreTime > 0) {
        ai.manoeuvreTime -= deltaTime;
    }
}

// Does not start a fight; it only draws the first side-step countdown once one is on. The flag
// keeps later frames from drawing it again.
void AIShipFighterThinker::UpdateState(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    if (!GetTarget(ship, ai) || !AnyWeaponReloaded(ship)) {
        return;
    }
    if (canSetManoeuvreTime && ai.currentState == AIShipState::FIGHT) {
        ai.manoeuvreTime = Config().fightManoeuvreTime.GetRange();
        canSetManoeuvreTime = false;
    } else if (ai.currentState == AIShipState::ROAMING) {
        canSetManoeuvreTime = true;
    }
}

void AIShipFighterThinker::UpdateFightState(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    if (ai.currentState != AIShipState::FIGHT) {
        return;
    }
    // The target is kept once chosen, so GetTarget is asked again only when fightTarget is empty.
    if (!ai.fightTarget) {
        ai.fightTarget = GetTarget(ship, ai);
    }
    const Ref<GameEntity> target = ai.fightTarget;
    if (!target || !target->hasZoneObjectStats() || !target->hasZoneObject() || !target->hasView()) {
        ai.ChangeState(AIShipState::ROAMING);
        return;
    }
    // This min() is the smallest positive normal float, not a negative number, so the test holds
    // only when both distances are practically zero, that is, not yet chosen.
    constexpr float Smallest = std::numeric_limits<float>::min();
    if (std::abs(ai.frontDistance) < Smallest && std::abs(ai.sideDistance) < Smallest) {
        ChooseRandomDistanceValues(ai);
    }
    if (ai.manoeuvreDurationTime > 0) {
        ai.moveToPosition = ai.manoeuvrePosition;
    } else {
        ai.moveToPosition = target->position() + CheckCollisionForTargetPos(ship, GetTargetPosOffset(ship, ai));
    }
    // A side-step begins when manoeuvreTime drops below zero, and steering turns to its point on
    // the next frame. That frame finds the duration running and draws the next countdown, which
    // then waits for the side-step to end.
    if (ai.manoeuvreTime < 0) {
        if (ai.manoeuvreDurationTime <= 0) {
            const float side = Random::Value() > 0.5f ? 1.0f : -1.0f;
            ai.manoeuvrePosition =
                ship->position() + ship->viewObject()->Forward() * (side * Config().fightManoeuvreDistance);
            ai.manoeuvreDurationTime = Config().fightManoeuvreDuration.GetRange();
        } else {
            ai.manoeuvreTime = Config().fightManoeuvreTime.GetRange();
        }
    }
    if (ai.thinkTime >= 0) {
        return;
    }
    // With a target radius of 30 and a roam radius of 20, the fight goes on while the target is
    // within 30 of the ship and the ship within 50 of its spawn point. Staying also draws a new
    // station.
    const float radius = Config().playerTargetRadius;
    const bool targetNear = Vector3::Distance(target->position(), ship->position()) <= radius;
    const bool nearHome = Vector3::Distance(ship->position(), ai.spawnPos) <= radius + Config().roamRadius;
    if (targetNear && nearHome) {
        ChooseRandomDistanceValues(ai);
        ai.thinkTime = Config().fightThinkTime.GetRange();
        return;
    }
    ai.ChangeState(AIShipState::ROAMING);
}

Matcher AIShipFighterThinker::GetMatcher() const {
    return GameMatcher::AllOf(GameMatcher::AIFighter, GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats);
}

bool AIShipFighterThinker::AnyWeaponReloaded(const Ref<GameEntity>& ship) {
    if (!ship->hasShipEquipment()) {
        return false;
    }
    for (const Ref<Weapon>& weapon : ship->shipEquipment().Weapons) {
        if (weapon->CurrentReloadTime <= 0 || weapon->CurrentAoeIndicatorTime <= 0) {
            return true;
        }
    }
    return false;
}

Ref<GameEntity> AIShipFighterThinker::GetTarget(const Ref<GameEntity>& /*ship*/, AIShipComponent& ai) {
    return ai.lastHitter;
}

Vector3 AIShipFighterThinker::GetTargetPosOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) {
    return StationOffset(ship, ai);
}

Vector3 AIShipFighterThinker::StationOffset(const Ref<GameEntity>& ship, AIShipComponent& ai) const {
    const Ref<GameEntity>& target = ai.fightTarget;
    const Vector3 right = target->viewObject()->Right();
    const Vector3 forward = target->viewObject()->Forward();
    // The sign puts the station on the ship's own side. With Right along +x, Forward along +z and
    // the ship at z +5 from the target, the cross product's y is -5 and side is -1, so distances 4
    // and 3 give (4, 0, 3).
    const float side = Vector3::Cross(right, ship->position() - target->position()).y >= 0 ? 1.0f : -1.0f;
    return right * ai.frontDistance - forward * (ai.sideDistance * side);
}

void AIShipFighterThinker::ChooseRandomDistanceValues(AIShipComponent& ai) const {
    ai.frontDistance = Random::Range(Config().minFrontRandomDistance, Config().maxFrontRandomDistance);
    ai.sideDistance = Random::Range(Config().minSideRandomDistance, Config().maxSideRandomDistance);
}

}  // namespace brinehold
