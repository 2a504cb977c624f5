/*
 * Moves every sailing object on each Execute from the drive flag and heading in its stats.
 * MoveShip changes the speeds first, RotateShip then turns the view by the new turn speed, and
 * ShowSpeedVFXs matches the ramming effects to the body's velocity. The physics body gets a
 * velocity and not a position, so stopping time means clearing that velocity too. Initialize must
 * run before Execute, which relies on the config and level it fetches.
 */
#include "sea/steering/ZoneObjectMoverSystem.h"

#include <algorithm>

#include "app/base/constants/ScreenIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/presentation/VFXData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "platform/core/Maths.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Node.h"
#include "sea/combat/Equipment.h"

namespace brinehold {
namespace {

constexpr Matcher Bodies = GameMatcher::AllOf(GameMatcher::Rigidbody);
constexpr Matcher Sailing =
    GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats, GameMatcher::Rigidbody, GameMatcher::View)
        .NoneOf(GameMatcher::DestroyZoneEntity);
/// Turning stops once the bow is this close to the wanted heading.
constexpr float CloseEnoughDegrees = 175;

// This is the square of the speed, which saves a root; whatever it is compared with must be
// squared as well. An entity without a body counts as standing still.
float BodySpeed(const GameEntity& entity) {
    const Handle<Rigidbody> body = entity.rigidbody().value;
    return body ? body->velocity.SqrMagnitude() : 0;
}

}  // namespace

void ZoneObjectMoverSystem::Initialize() {
    playerData = runtimePlayerDataService->GetRuntimePlayerData();
    gameConfig = dataProvider->GetGameConfig();
    currentLevelDetails = dataProvider->GetLevelDetailsData(playerData->currentLevelId);
    cameraPosOffset = gameConfig->cartCameraPosOffset;
    sailEventId = TaskEvents::IdOf(TaskType::SailDistance);
    // Squared once here, because Execute compares it with a squared distance.
    minSqrDistanceUpdate = gameConfig->minZoneMoveDistanceUpdate * gameConfig->minZoneMoveDistanceUpdate;
}

void ZoneObjectMoverSystem::Execute() {
    if (GameTimeSystem::TimeStopped()) {
        // Bodies keep the velocity they were last given, so returning alone would let them glide
        // on while time stands still. This covers all entities with a rigidbody, not just those
        // that sail.
        ClearEntitiesVelocity();
        return;
    }
    // Taking the camera's offset away gives the point at sea that it is centred on. In a zone,
    // only objects closer to that point than the configured distance are moved; in other levels
    // distance does not matter.
    const Vector3 focus = cameraService->position() - cameraPosOffset;
    const bool isZone = currentLevelDetails && currentLevelDetails->isZone;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Sailing)) {
        if (!entity->hasZoneObjectStats() || entity->isDestroyZoneEntity() || !entity->hasView()) {
            continue;
        }
        if (isZone && (entity->position() - focus).SqrMagnitude() >= minSqrDistanceUpdate) {
            continue;
        }
        if (entity->zoneObjectStats().MovementType.empty()) {
            // What does not sail holds its place: a ship that runs into a fort or a sleeping monster shoves it only
            // while they touch, and does not set it drifting off across the sea.
            if (entity->hasRigidbody() && entity->rigidbody().value) {
                entity->rigidbody().value->velocity = Vector3::Zero;
            }
            continue;
        }
        MoveShip(entity);
        RotateShip(entity);
        ShowSpeedVFXs(entity);
    }
}

void ZoneObjectMoverSystem::MoveShip(const Ref<GameEntity>& entity) {
    ZoneObjectStatsComponent& stats = entity->zoneObjectStats();
    // Without drive, both speeds fall at the rate at which they rise: at speed 3 with an
    // acceleration of 2, half a second leads to 4 or to 2.
    const float drive = stats.Accelerate ? 1.0f : -1.0f;
    const float deltaTime = GameTimeSystem::deltaTime();
    // The inner max keeps the upper bound from dropping below the lower one if MaxSpeed is
    // negative.
    stats.CurrentVelocity =
        Maths::Clamp(stats.CurrentVelocity + drive * stats.Acceleration * deltaTime, 0, std::max(0.0f, stats.MaxSpeed));
    stats.CurrentTurnVelocity = Maths::Clamp(stats.CurrentTurnVelocity + drive * stats.TurnAcceleration * deltaTime, 0,
                                             std::max(0.0f, stats.MaxTurnSpeed));
    if (entity->isPlayer() && currentLevelDetails && currentLevelDetails->isZone) {
        // Counts the distance from the speed held in the stats, not from the way the body really
        // made, so a ship pressed against an obstacle still adds to it.
        TaskEvents::Dispatch(TaskType::SailDistance, stats.CurrentVelocity * deltaTime / gameConfig->sailDistanceScale);
    }
    // The model's bow points along its negative x axis.
    const Vector3 bow = -entity->viewObject()->Right();
    // The real velocity closes only part of the gap to the bow's direction, a tenth at 0.05
    // seconds, so a turning ship slides a little before she follows her bow. The limit of 1 stops
    // a frame longer than half a second from overshooting.
    const float smoothing = Maths::Clamp(2 * deltaTime, 0, 1);
    stats.CurrentVelocityVector += (bow * stats.CurrentVelocity - stats.CurrentVelocityVector) * smoothing;
    if (const Handle<Rigidbody> body = entity->rigidbody().value) {
        body->velocity = stats.CurrentVelocityVector;
    }
}

void ZoneObjectMoverSystem::RotateShip(const Ref<GameEntity>& entity) {
    const ZoneObjectStatsComponent& stats = entity->zoneObjectStats();
    // Turn speed builds up and runs down with the drive, so a ship at rest does not turn on the
    // spot, and one just released still turns for a while.
    if (stats.CurrentTurnVelocity <= 0) {
        return;
    }
    const Handle<Node> view = entity->viewObject();
    const Vector3 right = view->Right();
    if (stats.TargetDirection.SqrMagnitude() < 1e-10f) {
        return;
    }
    // An angle of 0 is a wanted heading straight astern: the ship comes about, as it does for any other.
    const float angle = Vector3::Angle(right, stats.TargetDirection);
    // The angle is measured from the stern, so 180 means that the bow is dead on the heading and
    // 175 that it is 5 degrees off. Stopping there keeps the ship from swinging to and fro around
    // it.
    if (angle >= CloseEnoughDegrees) {
        return;
    }
    // A positive yaw turns x towards -z, so the bow (-x) turns the shorter way round.
    const float sign = Vector3::Cross(right, stats.TargetDirection).y >= 0 ? -1.0f : 1.0f;
    // The turn speed is in degrees per second: 30 over 0.02 seconds turns her by 0.6 degrees.
    const float degrees = sign * stats.CurrentTurnVelocity * GameTimeSystem::deltaTime();
    view->SetRotation(Quaternion::AngleAxis(degrees, view->Up()) * view->Rotation());
}

void ZoneObjectMoverSystem::ShowSpeedVFXs(const Ref<GameEntity>& entity) {
    if (!entity->hasShipEquipment()) {
        return;
    }
    std::vector<Ref<Armor>> rams;
    for (const Ref<Armor>& armor : entity->shipEquipment().Armors) {
        // Only armour that deals damage of its own counts as a ram.
        if (armor->BaseDamage > 0) {
            rams.push_back(armor);
        }
    }
    if (rams.empty()) {
        return;
    }
    const float speed = BodySpeed(*entity);
    const float maxSpeed = entity->zoneObjectStats().MaxSpeed;
    const auto isCharging = [&](const Armor& armor) {
        const float threshold = maxSpeed * armor.MinRammingSpeed;
        // The threshold is squared to match BodySpeed: a top speed of 10 and a MinRammingSpeed of
        // 0.6 ask for 36. The ram must have reloaded too.
        return armor.ReloadTime <= armor.CurrentReloadTime && speed >= threshold * threshold;
    };
    std::vector<Ref<Armor>> charging;
    for (const Ref<Armor>& armor : rams) {
        if (isCharging(*armor) && !armor->ArmorData->ramSpeedVFX.empty()) {
            charging.push_back(armor);
        }
    }
    if (entity->hasVFXReferences()) {
        auto& references = entity->vFXReferences().vfxReferences;
        for (const Ref<Armor>& armor : rams) {
            const std::string& id = armor->ArmorData->ramSpeedVFX;
            // Two rams may share one effect. While either of them charges, the effect has to stay,
            // even if the other is still reloading.
            const bool stillShown = std::ranges::any_of(
                charging, [&](const Ref<Armor>& other) { return other->ArmorData->ramSpeedVFX == id; });
            if (isCharging(*armor) || stillShown) {
                continue;
            }
            if (const auto found = references.find(id); found != references.end()) {
                // The entry goes even if its effect has already ended, or the next charge would
                // find it and show nothing.
                if (found->second && found->second->isEnabled()) {
                    found->second->Destroy();
                }
                references.erase(found);
            }
        }
    }
    if (charging.empty()) {
        return;
    }
    const Handle<Node> pivot = entity->viewObject()->FindDescendant(Constants::RAM_DAMAGE_PIVOT_FX_ID);
    // A model without the ram pivot shows the effect at the ship's own position.
    const Vector3 at = pivot ? pivot->Position() : entity->position();
    for (const Ref<Armor>& armor : charging) {
        const Ref<VFXData> record = dataProvider->GetVFXData(armor->ArmorData->ramSpeedVFX);
        if (!record) {
            continue;
        }
        // An effect that is not unique is created again on each pass while the ram charges, and is
        // not recorded, so the loop above never takes it down.
        if (!record->isUniqueOnTrigger) {
            entityFactory->CreateVFX(record->id, at, entity);
            continue;
        }
        if (!entity->hasVFXReferences()) {
            entity->AddVFXReferences({});
        }
        auto& references = entity->vFXReferences().vfxReferences;
        // A recorded effect is not created twice in one charge. It is stored under record->id but
        // removed by ramSpeedVFX, so the two must be equal for the removal to find it.
        if (references.find(record->id) == references.end()) {
            references[record->id] = entityFactory->CreateVFX(record, at, entity);
        }
    }
}

void ZoneObjectMoverSystem::ClearEntitiesVelocity() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Bodies)) {
        if (entity->hasRigidbody() && entity->rigidbody().value) {
            entity->rigidbody().value->velocity = Vector3::Zero;
        }
    }
}

}  // namespace brinehold
