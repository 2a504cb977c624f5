#pragma once

#include <optional>
#include <string>

#include "data/records/combat/LevelledStat.h"
#include "data/records/common/FloatRange.h"
#include "data/records/common/TableRoot.h"
#include "data/records/enums/WeaponType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How a weapon fires. It shares its id with a row of the equipment table.
struct WeaponData {
    std::string id;
    /// Degrees off the ship's left side. It fires all round when absent.
    std::optional<FloatRange> aimAngleRange;
    std::string shootingPatternId;
    WeaponType weaponType = WeaponType::Base;
    int baseDamage = 0;
    /// For each equipment level.
    float addedDamageValue = 0;
    /// Seconds of warning before an area shot lands.
    float AoeAnticipationTime = 0;
    float reloadTime = 0;
    float MinRange = 0;
    float MaxRange = 0;
    float hitChance = 0;
    float criticalChance = 0;
    float bulletSpeed = 0;
    /// Radius of the blast.
    float aoeDamageRange = 0;
    std::string AoeIndicatorTemplate;
    std::string bulletTemplate;
    /// The bullet turns to face where it is going.
    bool bulletPointsTarget = false;
    float shadowMinScale = 0;
    std::string bulletVFX;
    std::string bulletMissVFX;
    /// The effect grows with the blast.
    bool scaleBulletMissVFX = false;
    std::string bulletHitVFX;
    bool scaleBulletHitVFX = false;
    /// How high the shot arcs.
    float bulletHeightScale = 0;
    bool spawnVFXOnHitEntity = false;
    std::string onBulletDestroyCommand;

    float DamageAt(float level) const { return LevelledStat(static_cast<float>(baseDamage), addedDamageValue, level); }
    float DamageAt(int level) const { return DamageAt(static_cast<float>(level)); }

    JSON_RECORD(WeaponData, id, aimAngleRange, shootingPatternId, weaponType, baseDamage, addedDamageValue,
                AoeAnticipationTime, reloadTime, MinRange, MaxRange, hitChance, criticalChance, bulletSpeed,
                aoeDamageRange, AoeIndicatorTemplate, bulletTemplate, bulletPointsTarget, shadowMinScale, bulletVFX,
                bulletMissVFX, scaleBulletMissVFX, bulletHitVFX, scaleBulletHitVFX, bulletHeightScale,
                spawnVFXOnHitEntity, onBulletDestroyCommand);
};

TABLE_ROOT(WeaponsDataRoot, WeaponData);

}  // namespace brinehold
