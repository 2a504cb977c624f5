#pragma once

#include <string>

#include "data/records/combat/LevelledStat.h"
#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What a piece of armour stops and how hard it rams. It shares its id with a row of the equipment table.
struct ArmorData {
    std::string id;
    int baseResistance = 0;
    /// For each equipment level.
    float addedResistanceValue = 0;
    /// Scales the resistance against shots of its own speciality.
    float sameSpecialtyFactor = 0;
    float differentSpecialtyFactor = 0;
    /// The share of a hit that goes back to the attacker.
    float reflectDamage = 0;
    float ramBaseDamage = 0;
    /// For each equipment level.
    float addedRamDamageValue = 0;
    float minRammingSpeed = 0;
    float ramDamageReloadTime = 0;
    std::string ramSpeedVFX;
    std::string ramHitVFX;
    std::string resistVFX;

    float ResistanceAt(float level) const {
        return LevelledStat(static_cast<float>(baseResistance), addedResistanceValue, level);
    }
    float ResistanceAt(int level) const { return ResistanceAt(static_cast<float>(level)); }
    float RamDamageAt(float level) const { return LevelledStat(ramBaseDamage, addedRamDamageValue, level); }
    float RamDamageAt(int level) const { return RamDamageAt(static_cast<float>(level)); }

    JSON_RECORD(ArmorData, id, baseResistance, addedResistanceValue, sameSpecialtyFactor, differentSpecialtyFactor,
                reflectDamage, ramBaseDamage, addedRamDamageValue, minRammingSpeed, ramDamageReloadTime, ramSpeedVFX,
                ramHitVFX, resistVFX);
};

TABLE_ROOT(ArmorsDataRoot, ArmorData);

}  // namespace brinehold
