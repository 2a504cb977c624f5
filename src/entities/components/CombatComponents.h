#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class Node;
struct Armor;
struct Weapon;
struct WeaponData;

/// What a ship, a fort or a lingering area effect fights with.
struct ShipEquipmentComponent {
    /// In the order in which they were fitted.
    std::vector<Ref<Weapon>> Weapons;
    /// The weapons that are in the middle of a volley.
    std::vector<Ref<Weapon>> ActiveWeapon;
    std::vector<Ref<Armor>> Armors;
    /// The longest range of the weapons; -1 when there are none.
    float maxRange = 0;
};

/// A shot in flight.
struct WeaponBulletComponent {
    Vector3 shootPos;
    Vector3 previousPos;
    Vector3 targetPos;
    Ref<GameEntity> shooter;
    Ref<WeaponData> weaponData;
    float level = 0;
    /// From 0 at the muzzle to 1 at the target.
    float currentLerpPos = 0;
    /// After boosts and difficulty; negative for a healing shot.
    float baseDamage = 0;
    Ref<GameEntity> aoeIndicator;
    std::string logMessage;
    Handle<Node> BulletTransform;
    Handle<Node> ShadowTransform;
};

/// The warning on the water where a shot will land.
struct AoeIndicatorComponent {
    float size = 0;
    float lifetime = 0;
    float currentTime = 0;
    /// None until the shot is fired.
    Ref<GameEntity> bullet;
};

/// A boss or a fort that changes its statistics during a fight. An empty id means that it does not.
struct StatsSwitcherComponent {
    float StatDuration = 0;
    std::string NextStatDurationId;
    /// A fraction of the maximum hit points.
    float StatHealthThreshold = 0;
    std::string NextStatHealthThresholdId;
    float CurrentStatDuration = 0;
};

struct AttackerComponent {
    std::vector<int> EquipmentIds;
};

struct HealthComponent {
    int Health = 0;
    int MaxHealth = 0;
};

}  // namespace brinehold
