#pragma once

namespace brinehold {

/// The rules of the player's crew.
// TODO(island): everything but the fusion formula.
class CrewService {
public:
    static float CalculateBuffedValue(float baseValue, float fusionBonusValue, int fusionLevel) {
        return static_cast<float>(fusionLevel) * fusionBonusValue + baseValue;
    }
};

}  // namespace brinehold
