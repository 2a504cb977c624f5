#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;

NAMED_ENUM(AiState, Idle = 0, Attack = 1);
NAMED_ENUM(AIShipState, ROAMING = 0, FIGHT = 1);

struct AiComponent {
    AiState State = AiState::Idle;
};

/// What a computer-steered ship has in mind. A ship carries one of the kinds below, which decides how it behaves.
struct AIShipComponent {
    AIShipState currentState = AIShipState::ROAMING;
    /// Who last attacked the ship, or was last attacked by it.
    Ref<GameEntity> lastHitter;
    Ref<GameEntity> fightTarget;
    Vector3 moveToPosition;
    float thinkTime = 0;
    float stateTime = 0;
    float manoeuvreTime = 0;
    float manoeuvreDurationTime = 0;
    Vector3 manoeuvrePosition;
    Vector3 spawnPos;
    float frontDistance = 0;
    float sideDistance = 0;

    /// Starts afresh, even in the same state. Only the grudge against `lastHitter` is kept.
    void ChangeState(AIShipState newState);
};

struct AIFighterComponent : AIShipComponent {};
struct AIFleeComponent : AIShipComponent {};
struct AIHealerComponent : AIShipComponent {};
struct AIRammingComponent : AIShipComponent {};
struct AITrailComponent : AIShipComponent {};

/// Keeps to the distances at which all its area weapons can fire.
struct AIAOEComponent : AIShipComponent {
    float minRange = 0;
    float maxRange = 0;
};

// The kinds that steer another player's ship in a PvP battle.

struct AIFighterOpponentComponent : AIShipComponent {};
struct AIRammingOpponentComponent : AIShipComponent {};
struct AITrailOpponentComponent : AIShipComponent {};

struct AIAOEOpponentComponent : AIShipComponent {
    float minRange = 0;
    float maxRange = 0;
};

}  // namespace brinehold
