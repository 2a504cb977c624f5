#pragma once

#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/island/ObjectData.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What fusing costs and gives for crew of one star level. Every bonus is per fusion level.
struct CrewFusionData : ObjectData {
    int starLevel = 0;
    int maxFusionLevel = 0;
    int baseStarsRequired = 0;
    /// Added to the base for each level after the first; the last entry repeats.
    std::vector<int> extraStarsPerLevel;
    float crewMovementSpeed = 0;
    float harvestTime = 0;
    /// For skills of one speciality, like bonusTypeResist.
    float bonusTypeDamage = 0;
    float bonusTypeResist = 0;
    int bonusHpFlat = 0;
    float bonusHpPercent = 0;
    float lifeSteal = 0;
    float shipMovementSpeed = 0;
    float bonusGlobalDamage = 0;
    float bonusGlobalResist = 0;
    float bonusReloadTime = 0;

    JSON_RECORD(CrewFusionData, objectId, typeId, (viewTemplate, "template"), starLevel, maxFusionLevel,
                baseStarsRequired, extraStarsPerLevel, crewMovementSpeed, harvestTime, bonusTypeDamage, bonusTypeResist,
                bonusHpFlat, bonusHpPercent, lifeSteal, shipMovementSpeed, bonusGlobalDamage, bonusGlobalResist,
                bonusReloadTime);
};

TABLE_ROOT(CrewFusionDataRoot, CrewFusionData);

}  // namespace brinehold
