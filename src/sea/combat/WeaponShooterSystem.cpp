/*
 * Drives the weapons of ships and lingering area effects from finding a target to the last shot of
 * a volley. On each running frame Execute sorts the targets into a grid, then for each shooter
 * StepPatterns gives idle weapons a target and a laid out volley, and StepShooting places markers,
 * counts down the reload and fires. A weapon's state lies in its Target, its ActiveShootingPattern
 * and its timers, and it stands in the ship's ActiveWeapon list while a volley is under way. The
 * aim is fixed when the volley is laid out, so markers and shots go to the same points even if the
 * target moves on. Initialize has to run before the first Execute.
 */
#include "sea/combat/WeaponShooterSystem.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/combat/ShootingPatternData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AIComponents.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/views/ViewSceneComponent.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "sea/combat/CombatRules.h"
#include "sea/combat/Equipment.h"

namespace brinehold {
namespace {

constexpr Matcher Targets = GameMatcher::AllOf(GameMatcher::ZoneObjectStats, GameMatcher::Targetable);
constexpr Matcher Shooters =
    GameMatcher::AllOf(GameMatcher::ShipEquipment, GameMatcher::ZoneObjectStats, GameMatcher::View)
        .NoneOf(GameMatcher::DestroyZoneEntity);

/// A sphere swept down onto the water finds what stands in a lingering area effect.
constexpr float SweepHeight = 10;
// Limits how many hits of the sweep are looked at.
constexpr std::size_t MostInRadius = 5;

// Something without maximum hit points counts as unhurt, which avoids a division by 0 and puts it
// behind anything damaged when the weakest is sought.
float HealthFraction(const GameEntity& entity) {
    const ZoneObjectStatsComponent& stats = entity.zoneObjectStats();
    return stats.MaxHp > 0 ? stats.Hp / stats.MaxHp : 1;
}

/// Targets are sorted into squares this wide, so that a weapon looks only at those within its reach.
constexpr float SquareSize = 8;

// Rounds down so that squares stay equally wide across 0: -3 lies in square -1 and 3 in square 0.
int SquareOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / SquareSize));
}

// The cast to unsigned keeps the sign of a negative z out of the upper half, which holds x.
std::int64_t KeyOf(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
}

/// A turn about the vertical axis; a positive one takes the forward axis to the right.
Vector3 Yawed(Vector3 direction, float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up) * direction;
}

}  // namespace

void WeaponShooterSystem::Initialize() {
    shipData = runtimeShipDataService->GetRuntimeShipData();
    levelDetails = dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    cameraOffset = dataProvider->GetGameConfig()->cartCameraPosOffset;
}

void WeaponShooterSystem::Execute() {
    if (GameTimeSystem::TimeStopped()) {
        return;
    }
    const Vector3 focus = cameraService->position() - cameraOffset;
    // Built once and shared by all shooters of this frame. It fixes only who may be a target and
    // where they stood; hit points and distance are read anew when a weapon chooses.
    targets = GridOfTargets();
    for (const Ref<GameEntity>& shooter : Contexts::sharedInstance().game.GetEntities(Shooters)) {
        // An earlier shot or a destroy command may have taken this one out of play already.
        if (!shooter->hasShipEquipment() || shooter->isDestroyZoneEntity() || !MayShoot(*shooter, focus)) {
            continue;
        }
        // Patterns go first, so a weapon that finds a target now is already in ActiveWeapon when
        // StepShooting runs, and its first marker can appear in the same frame.
        StepPatterns(shooter);
        StepShooting(shooter);
    }
}

bool WeaponShooterSystem::MayShoot(const GameEntity& shooter, Vector3 focus) const {
    const ShipEquipmentComponent& equipment = shooter.shipEquipment();
    if (equipment.Weapons.empty()) {
        return false;
    }
    // Distance to the camera's focus counts only in zone levels, and not for lingering area
    // effects.
    if (shooter.isPersistentAreaOfEffect() || !levelDetails || !levelDetails->isZone) {
        return true;
    }
    // The limit lies somewhat beyond maxRange: a maxRange of 30 gives 50 times 30, or 1500 in
    // squared distance, which is about 38.7 away.
    return (shooter.position() - focus).SqrMagnitude() < (equipment.maxRange + 20) * equipment.maxRange;
}

// Starts a volley for each weapon that is idle, which means its pause is over and it has neither a
// target nor a pattern. Target, aim point, reload, volley and the place in ActiveWeapon are set
// together, because StepShooting and Fire depend on all of them.
void WeaponShooterSystem::StepPatterns(const Ref<GameEntity>& shooter) {
    const std::vector<Ref<Weapon>> weapons = shooter->shipEquipment().Weapons;
    for (const Ref<Weapon>& weapon : weapons) {
        // The pause between volleys. Fire sets it when a volley ends, and it is counted down here.
        weapon->CurrentAoeIndicatorTime -= GameTimeSystem::deltaTime();
        if (weapon->CurrentAoeIndicatorTime > 0 || weapon->Target || weapon->ActiveShootingPattern) {
            continue;
        }
        const Ref<GameEntity> found = shooter->isPersistentAreaOfEffect() ? FindTargetInRadius(shooter, *weapon)
                                                                          : FindTargetIn(targets, shooter, *weapon);
        if (!found) {
            continue;
        }
        const Ref<ShootingPatternData> pattern =
            dataProvider->GetShootingPatternData(weapon->WeaponData->shootingPatternId);
        // The pause is started here too, so that a missing pattern is reported once per pause and
        // not on each frame in which a target is found.
        if (!pattern) {
            ReportMissingRow("shooting pattern", weapon->WeaponData->shootingPatternId);
            weapon->CurrentAoeIndicatorTime = weapon->AoeIndicatorTime;
            continue;
        }
        // A pattern that targets its own ship still needs a target in reach to set it off; only
        // then is the volley turned on the shooter.
        weapon->Target = pattern->targetsSelf ? shooter : found;
        weapon->TargetPosition = LockedAimPoint(*shooter, *weapon->Target, *weapon);
        // The reload runs before the first shot, not after the last, which leaves time for the
        // markers to warn of it.
        weapon->CurrentReloadTime = weapon->ReloadTime;
        const Ref<ActiveShootingPattern> volley = MakeRef<ActiveShootingPattern>();
        volley->ShootingPatternData = pattern;
        volley->ShootingPositions = LayOutVolley(*shooter, weapon->TargetPosition, *pattern);
        weapon->ActiveShootingPattern = volley;
        shooter->shipEquipment().ActiveWeapon.push_back(weapon);
        PlaceMarker(shooter, *weapon);
    }
}

// Carries on the volleys under way. Markers are placed before the reload is tested, so they appear
// while the weapon is still loading. Once the reload has run out it stays at or below 0 for the
// rest of the volley, and the later shots are spaced by the pattern's delay alone.
void WeaponShooterSystem::StepShooting(const Ref<GameEntity>& shooter) {
    // A copy, so the walk does not depend on what firing does to the list itself.
    const std::vector<Ref<Weapon>> active = shooter->shipEquipment().ActiveWeapon;
    const std::vector<Ref<Weapon>>& fitted = shooter->shipEquipment().Weapons;
    std::vector<Ref<Weapon>> finished;
    for (const Ref<Weapon>& weapon : active) {
        PlaceMarker(shooter, *weapon);
        weapon->CurrentReloadTime -= GameTimeSystem::deltaTime();
        if (weapon->CurrentReloadTime > 0 || !weapon->Target) {
            continue;
        }
        if (AIShipComponent* mind = GameUtils::GetAiShipComponent(shooter);
            mind && mind->currentState != AIShipState::FIGHT) {
            mind->ChangeState(AIShipState::FIGHT);
            mind->lastHitter = weapon->Target;
        }
        const auto slot = std::ranges::find(fitted, weapon);
        // The weapon's place among those fitted picks its muzzle. One that is no longer fitted
        // gets -1, for which MuzzleOf has a fallback.
        const int index = slot == fitted.end() ? -1 : static_cast<int>(slot - fitted.begin());
        if (Fire(shooter, *weapon, index)) {
            finished.push_back(weapon);
        }
    }
    // Firing may have cost the shooter its equipment, so this is asked before the list is touched.
    if (!shooter->hasShipEquipment() || finished.empty()) {
        return;
    }
    // Finished weapons have to leave the list before the next frame: Fire has cleared their
    // pattern, and PlaceMarker uses the pattern of each listed weapon without asking whether it is
    // there.
    std::erase_if(shooter->shipEquipment().ActiveWeapon,
                  [&](const Ref<Weapon>& weapon) { return std::ranges::find(finished, weapon) != finished.end(); });
}

// Places at most one marker per call, spaced by the same delay as the shots. The weapon must have
// an active pattern.
void WeaponShooterSystem::PlaceMarker(const Ref<GameEntity>& shooter, Weapon& weapon) {
    ActiveShootingPattern& volley = *weapon.ActiveShootingPattern;
    volley.CurrentAOEIndicatorDelay -= GameTimeSystem::deltaTime();
    const WeaponData& data = *weapon.WeaponData;
    const int count = volley.CurrentAOEIndicatorCount;
    // Markers stop at the number of shots or of laid out points, whichever is smaller, so the
    // index below stays within the list.
    if (data.AoeIndicatorTemplate.empty() || volley.CurrentAOEIndicatorDelay > 0 ||
        count >= volley.ShootingPatternData->amountShoots ||
        count >= static_cast<int>(volley.ShootingPositions.size())) {
        return;
    }
    const Vector3 position = volley.ShootingPositions.at(count);
    // The marker lasts for the anticipation time plus the flight: 1.5 seconds and 40 units at a
    // speed of 20 make 3.5. A weapon whose bullet speed is 0 or less adds no flight time.
    float lifetime = data.AoeAnticipationTime;
    if (data.bulletSpeed > 0) {
        lifetime += Vector3::Distance(shooter->position(), position) / data.bulletSpeed;
    }
    // Markers are added in the order of the points, which lets Fire find the marker of a shot by
    // the shot's own index.
    volley.AoeIndicators.push_back(entityFactory->CreateAoeIndicator(position, weapon.WeaponData, lifetime));
    volley.CurrentAOEIndicatorCount += 1;
    volley.CurrentAOEIndicatorDelay = volley.ShootingPatternData->delayBetweenShoots;
}

// Fires at most one shot per call and returns true only when the volley has ended, which tells
// StepShooting to drop the weapon from the list. Boosts are read at each call, so one gained or
// lost during a volley changes the shots that follow.
bool WeaponShooterSystem::Fire(const Ref<GameEntity>& shooter, Weapon& weapon, int weaponIndex) {
    const float damage = CombatRules::BoostedDamage(weapon.BaseDamage, weapon.EquipmentData->specialty,
                                                    CombatRules::BoostsOf(*shooter, *shipData)) *
                         weapon.DifficultyMultiplier;
    ActiveShootingPattern& volley = *weapon.ActiveShootingPattern;
    volley.CurrentShootDelay -= GameTimeSystem::deltaTime();
    const int shots = volley.ShootingPatternData->amountShoots;
    if (volley.CurrentShootDelay > 0 || volley.CurrentShootCount >= shots) {
        return false;
    }
    // A pattern that lays out fewer points than it has shots ends its volley with its last point.
    if (volley.CurrentShootCount < static_cast<int>(volley.ShootingPositions.size())) {
        const Vector3 end = volley.ShootingPositions.at(volley.CurrentShootCount);
        // There may be no marker for this shot, for instance when the weapon has no marker
        // template; the shot then goes without one.
        const Ref<GameEntity> marker = volley.CurrentShootCount < static_cast<int>(volley.AoeIndicators.size())
                                           ? volley.AoeIndicators.at(volley.CurrentShootCount)
                                           : nullptr;
        // A negative speed marks a weapon without flight: its shot is created at the point it
        // strikes and needs no muzzle.
        const bool isInstant = weapon.WeaponData->bulletSpeed < 0;
        const Vector3 start = isInstant ? end : MuzzleOf(*shooter, weaponIndex);
        const Ref<GameEntity> shot = entityFactory->CreateBullet(start, shooter, end, weapon.WeaponData, weapon.Level,
                                                                 damage, marker, "", isInstant);
        if (marker && marker->hasAoeIndicator()) {
            marker->aoeIndicator().bullet = shot;
        }
        volley.CurrentShootCount += 1;
    } else {
        // With 5 shots and 3 points, the fourth turn fires nothing and moves the count to 5, which
        // ends the volley.
        volley.CurrentShootCount = shots;
    }
    volley.CurrentShootDelay = volley.ShootingPatternData->delayBetweenShoots;
    if (volley.CurrentShootCount < shots) {
        return false;
    }
    // Makes the weapon idle again. StepPatterns looks for the end of the pause, no target and no
    // pattern, so all three have to be set here or the weapon would not start another volley.
    weapon.CurrentAoeIndicatorTime = weapon.AoeIndicatorTime;
    weapon.Target = nullptr;
    // This may drop the last reference to the volley, so the local name for it must not be used
    // from here on.
    weapon.ActiveShootingPattern = nullptr;
    return true;
}

// Takes the pivots whose id contains "slot", in the order of the view's map, and gives the one at
// the weapon's index. A fourth weapon on a ship with three slots, or an index of -1, uses the last
// slot; without a view or slots the shot starts at the ship's position.
Vector3 WeaponShooterSystem::MuzzleOf(const GameEntity& shooter, int weaponIndex) const {
    const Handle<ViewSceneComponent> view =
        shooter.viewObject() ? shooter.viewObject()->GetScript<ViewSceneComponent>() : nullptr;
    if (!view) {
        return shooter.position();
    }
    std::vector<Handle<Node>> slots;
    for (const auto& entry : view->trMap) {
        if ((*entry->id).find("slot") != std::string::npos && entry->pivot) {
            slots.push_back(entry->pivot);
        }
    }
    if (slots.empty()) {
        return shooter.position();
    }
    const bool inRange = weaponIndex >= 0 && weaponIndex < static_cast<int>(slots.size());
    return (inRange ? slots.at(weaponIndex) : slots.back())->Position();
}

// Each candidate carries its number in the order of the entities. The grid is searched square by
// square, which loses that order, and the number restores it when two targets are equally weak.
WeaponShooterSystem::TargetGrid WeaponShooterSystem::GridOfTargets() {
    TargetGrid grid;
    int order = 0;
    for (const Ref<GameEntity>& candidate : Contexts::sharedInstance().game.GetEntities(Targets)) {
        if (candidate->isTargetable() && candidate->hasView()) {
            const Vector3 at = candidate->position();
            grid[KeyOf(SquareOf(at.x), SquareOf(at.z))].emplace_back(order, candidate);
        }
        // Counted for skipped candidates too; only the order of the numbers matters, not that they
        // follow on without gaps.
        ++order;
    }
    return grid;
}

// Sorts the targets anew for this one question, so it also answers outside Execute, at the cost of
// a walk over all targets per call.
Ref<GameEntity> WeaponShooterSystem::FindTargetInRange(const Ref<GameEntity>& shooter, const Weapon& weapon) const {
    return FindTargetIn(GridOfTargets(), shooter, weapon);
}

// The sign of the damage picks the side: a weapon with positive damage seeks living foes, one with
// negative damage seeks hurt friends, and one with 0 or without an aim range finds nobody.
Ref<GameEntity> WeaponShooterSystem::FindTargetIn(const TargetGrid& grid, const Ref<GameEntity>& shooter,
                                                  const Weapon& weapon) const {
    const float damage = weapon.BaseDamage;
    const WeaponData& data = *weapon.WeaponData;
    if (damage == 0 || !data.aimAngleRange) {
        return nullptr;
    }
    const Vector3 origin = shooter->position();
    // Aim angles are measured from the port side and have no sign: 0 is to port, 90 is ahead or
    // astern and 180 is to starboard. A range of 60 to 120 thus covers both bow and stern.
    const Vector3 left = -shooter->viewObject()->Right();
    Ref<GameEntity> best;
    int bestOrder = 0;
    float bestFraction = 0;
    const auto consider = [&](int order, const Ref<GameEntity>& candidate) {
        // The grid was filled earlier, so the candidate may have lost its stats since.
        if (candidate == shooter || !candidate->hasZoneObjectStats()) {
            return;
        }
        const ZoneObjectStatsComponent& stats = candidate->zoneObjectStats();
        const bool qualifies = damage > 0 ? stats.Hp > 0 && CombatRules::AreFoes(*candidate, *shooter)
                                          : stats.Hp < stats.MaxHp && CombatRules::AreFriends(*candidate, *shooter);
        if (!qualifies) {
            return;
        }
        const Vector3 offset = candidate->position() - origin;
        const float distance = offset.SqrMagnitude();
        // Both limits are exclusive: a target exactly at MaxRange is out of reach, and with a
        // MinRange of 0 so is one at the very same spot.
        if (distance >= data.MaxRange * data.MaxRange || distance <= data.MinRange * data.MinRange) {
            return;
        }
        const float angle = Vector3::Angle(offset.Normalized(), left);
        if (angle < data.aimAngleRange->min || angle > data.aimAngleRange->max) {
            return;
        }
        // The weakest wins, and of equals the one that came first.
        const float fraction = HealthFraction(*candidate);
        if (!best || fraction < bestFraction || (fraction == bestFraction && order < bestOrder)) {
            best = candidate;
            bestOrder = order;
            bestFraction = fraction;
        }
    };
    const float reach = std::max(0.0f, data.MaxRange);
    // Covers the square around the circle of reach: from x = 5 with a reach of 20 it looks at -15
    // to 25, which are squares -2 to 3. Targets in the corners beyond the circle are turned away
    // by the distance test.
    for (int x = SquareOf(origin.x - reach); x <= SquareOf(origin.x + reach); ++x) {
        for (int z = SquareOf(origin.z - reach); z <= SquareOf(origin.z + reach); ++z) {
            const auto square = grid.find(KeyOf(x, z));
            if (square == grid.end()) {
                continue;
            }
            for (const auto& [order, candidate] : square->second) {
                consider(order, candidate);
            }
        }
    }
    return best;
}

// Finds the weakest target within a lingering area effect by a sweep instead of the grid. Neither
// side nor aim angle is asked, and of equals the first hit stays.
Ref<GameEntity> WeaponShooterSystem::FindTargetInRadius(const Ref<GameEntity>& shooter, const Weapon& weapon) const {
    const Ray down{shooter->position() + Vector3::Up * SweepHeight, Vector3::Down};
    std::vector<RaycastHit> hits = Physics::SphereCastAll(down, weapon.WeaponData->aoeDamageRange, SweepHeight);
    // The limit applies to the raw hits, before those that are no targets are passed over.
    if (hits.size() > MostInRadius) {
        hits.resize(MostInRadius);
    }
    Ref<GameEntity> best;
    float bestFraction = 0;
    for (const RaycastHit& hit : hits) {
        const Ref<GameEntity> entity = sceneSystem->GetEntityWithView(hit.node);
        if (!entity || entity == shooter || !entity->hasZoneObject() || !entity->hasZoneObjectStats() ||
            !entity->isTargetable()) {
            continue;
        }
        const float fraction = HealthFraction(*entity);
        if (!best || fraction < bestFraction) {
            best = entity;
            bestFraction = fraction;
        }
    }
    return best;
}

// Leads the target by the time of flight: at 40 units and a speed of 20 the shot takes 2 seconds,
// so a target moving 3 per second is aimed at 6 units further on. The flight is measured to where
// the target is now, not to the predicted point.
Vector3 WeaponShooterSystem::LockedAimPoint(const GameEntity& shooter, const GameEntity& target, const Weapon& weapon) {
    const WeaponData& data = *weapon.WeaponData;
    const Vector3 from = shooter.position();
    const float lead = data.bulletSpeed > 0 ? Vector3::Distance(from, target.position()) / data.bulletSpeed : 0;
    const Vector3 predicted = target.position() + target.zoneObjectStats().CurrentVelocityVector * lead;
    const float range = data.MaxRange * data.MaxRange;
    // Scatter grows with the square of the distance, and a higher hitChance widens it. A value of
    // 4 at half the range gives 4 times 0.25, so x and z are each shifted by up to 1. A MaxRange
    // of 0 gives no scatter and no division by 0.
    const float spread = range > 0 ? data.hitChance * (predicted - from).SqrMagnitude() / range : 0;
    Vector3 aim = predicted;
    aim.x += Random::Range(-spread, spread);
    aim.z += Random::Range(-spread, spread);
    return aim;
}

// The order of the points is the order in which markers appear and shots fall, since PlaceMarker
// and Fire walk the list by index.
std::vector<Vector3> WeaponShooterSystem::LayOutVolley(const GameEntity& shooter, Vector3 aimPoint,
                                                       const ShootingPatternData& pattern) {
    const Vector3 origin = shooter.position();
    const Vector3 left = -shooter.viewObject()->Right();
    std::vector<Vector3> positions;
    switch (pattern.shootPattern) {
        case WeaponShootPatternType::Dot:
            positions.push_back(aimPoint);
            break;
        case WeaponShootPatternType::Line: {
            // When the ship targets itself, the aim point is its own position and the difference
            // has no direction, so the port side is used instead.
            const Vector3 along = pattern.targetsSelf ? left : (aimPoint - origin).Normalized();
            const Vector3 starboard = Yawed(along, 90);
            const Vector3 port = Yawed(along, -90);
            for (int row = 1; row <= pattern.amountShoots; ++row) {
                // The first row lies on the aim point and the others beyond it, away from the
                // shooter: a distance of 2 puts them 0, 2 and 4 units on.
                const Vector3 point = aimPoint + along * pattern.distanceBetweenShoots * static_cast<float>(row - 1);
                if (pattern.amountColumns == 0 || pattern.amountColumns % 2 == 1) {
                    positions.push_back(point);
                }
                for (int column = 0; column < pattern.amountColumns / 2; ++column) {
                    const float width = static_cast<float>(pattern.distanceBetweenColumns * column);
                    positions.push_back(point + starboard * width);
                    positions.push_back(point + port * width);
                }
            }
            break;
        }
        case WeaponShootPatternType::Circle: {
            // A random turn makes each ring start at another bearing.
            const float yaw = Random::Range(0.0f, 360.0f);
            Vector3 spoke = Yawed(pattern.targetsSelf ? left : aimPoint - origin, yaw);
            int ring = pattern.amountShoots;
            if (pattern.includeCenter) {
                positions.push_back(aimPoint);
                // The centre uses up one of the shots: 9 shots with a centre leave 8 for the ring,
                // which a step of 45 degrees closes.
                ring -= 1;
            }
            for (int shot = 0; shot < ring; ++shot) {
                spoke = Yawed(spoke, pattern.angleBetweenShoots);
                positions.push_back(aimPoint + spoke.Normalized() * pattern.shootingCircleRadius);
            }
            break;
        }
    }
    return positions;
}

}  // namespace brinehold
