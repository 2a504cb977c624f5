#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct CrewMemberData;

/// The rules of the player's crew.
// TODO(island): everything but the fusion formula.
class CrewService {
public:
    void ApplyCharacterFusionLevelBuff(const Ref<CrewMemberData>& /*crewMemberData*/, int /*fusionLevel*/) {}
    std::string GenerateCrewName() { return {}; }

    static float CalculateBuffedValue(float baseValue, float fusionBonusValue, int fusionLevel) {
        return static_cast<float>(fusionLevel) * fusionBonusValue + baseValue;
    }
};

}  // namespace brinehold
