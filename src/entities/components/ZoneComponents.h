#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;

/// Marks everything that lives in a sea zone.
struct ZoneObjectComponent {
    bool IsVisibleOnMap = false;
};

/// The zone layer that a sea entity belongs to.
struct BelongsToZoneComponent {
    std::string ZoneLayerId;
};

/// How a sea object moves, and how much more it can take.
struct ZoneObjectStatsComponent {
    std::string DisplayName;
    /// Steering sets this and `TargetDirection`; the mover obeys them.
    bool Accelerate = false;
    Vector3 TargetDirection;
    Vector3 CurrentVelocityVector;
    float CurrentVelocity = 0;
    float CurrentTurnVelocity = 0;
    /// Picks the kind of AI, or marks the player's ship.
    std::string MovementType;
    std::string AiTypeId;
    float Acceleration = 0;
    float TurnAcceleration = 0;
    float MaxSpeed = 0;
    float MaxTurnSpeed = 0;
    float Hp = 0;
    float MaxHp = 0;
    /// Objects that share a group are friends; those that share none are foes.
    std::vector<std::string> GroupId;
    bool showHealthIndicator = false;
};

/// A boss's waters, which are discovered when the player sails near.
struct PlayerActivatedZoneComponent {
    bool Discovered = false;
    float DiscoveryPlayerDistance = 0;
    std::string OnDiscoverTutorialId;
};

struct ZoneBossComponent {
    std::string ZoneBossId;
};

/// Where the player enters a fleet invasion.
struct FleetInvasionComponent {
    std::string invasionId;
};

struct FleetInvasionSpawnPointComponent {
    std::string invasionId;
};

struct PVPSpawnPointComponent {
    std::string opponentId;
};

/// Links a point of interest and its pointer at the edge of the screen.
struct PointOfInterestComponent {
    Ref<GameEntity> pointEntity;
};

/// A path that is drawn on the water between two entities.
struct MarkerPathComponent {
    Ref<GameEntity> from;
    Ref<GameEntity> target;
};

/// A tribe that is travelling from one island to another.
struct ZoneTribeComponent {
    std::string tribeId;
    float totalTime = 0;
    DateTime lastTimeUpdated;
    float remainingTime = 0;
    std::string skirmishId;
    std::string originIslandZoneId;
    Vector3 originPosition;
    Vector3 destinationPosition;
    std::string destinationIslandZoneId;
};

}  // namespace brinehold
