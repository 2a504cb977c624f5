#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
struct ArmorData;
struct EquipmentData;
struct ShootingPatternData;
struct WeaponData;

/// A weapon or a piece of armour as it is fitted to a ship at sea.
struct Equipment {
    Ref<brinehold::EquipmentData> EquipmentData;
    float Level = 0;
    float ReloadTime = 0;
    float CurrentReloadTime = 0;
    float BaseDamage = 0;
};

/// One volley in progress: first the warning markers appear, then the shots follow.
struct ActiveShootingPattern {
    Ref<brinehold::ShootingPatternData> ShootingPatternData;
    int CurrentAOEIndicatorCount = 0;
    float CurrentAOEIndicatorDelay = 0;
    int CurrentShootCount = 0;
    float CurrentShootDelay = 0;
    /// The aim point and the marker of each shot, in order.
    std::vector<Vector3> ShootingPositions;
    std::vector<Ref<GameEntity>> AoeIndicators;
};

/// A weapon's `ReloadTime` is the delay between locking a target and the first shot, and `CurrentReloadTime` counts
/// it down. `BaseDamage` is the damage of one shot before boosts.
struct Weapon : Equipment {
    Ref<brinehold::WeaponData> WeaponData;
    float DifficultyMultiplier = 0;
    /// The cool-down after a volley, and how much of it is left.
    float AoeIndicatorTime = 0;
    float CurrentAoeIndicatorTime = 0;
    Vector3 TargetPosition;
    Ref<GameEntity> Target;
    Ref<brinehold::ActiveShootingPattern> ActiveShootingPattern;
};

/// An armour's `ReloadTime` is the cool-down of its ram, and `CurrentReloadTime` counts up to it. `BaseDamage` is the
/// ram's damage; at 0 or less it does not ram.
struct Armor : Equipment {
    Ref<brinehold::ArmorData> ArmorData;
    float ArmorDifficultyMultiplier = 0;
    float WeaponDifficultyMultiplier = 0;
    float BaseResistance = 0;
    /// A fraction of the ship's top speed.
    float MinRammingSpeed = 0;
};

}  // namespace brinehold
