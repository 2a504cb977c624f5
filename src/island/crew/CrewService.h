#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct CrewMemberData;
struct RuntimePlayerCrewMemberData;

/// The rules of the player's crew.
// TODO(island): everything but the fusion formula.
class CrewService {
public:
    Ref<RuntimePlayerCrewMemberData> CreateRuntimeCrewMember(const Ref<CrewMemberData>& /*crewObject*/) { return {}; }
    void ApplyCharacterFusionLevelBuff(const Ref<CrewMemberData>& /*crewMemberData*/, int /*fusionLevel*/) {}
    std::string GenerateCrewName() { return {}; }

    static float CalculateBuffedValue(float baseValue, float fusionBonusValue, int fusionLevel) {
        return static_cast<float>(fusionLevel) * fusionBonusValue + baseValue;
    }
};

}  // namespace brinehold
