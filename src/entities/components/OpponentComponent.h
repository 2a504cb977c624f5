#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/save/IBattleableShip.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct FigureheadData;
struct OffGridObjectData;
struct RuntimeProfileData;
struct ZoneObjectStatsData;

/// Another player's ship as a PvP opponent: the battle statistics that follow from their stored profile.
struct OpponentComponent : IBattleableShip {
    Ref<RuntimeProfileData> runtimeProfileData;
    float currentHp = 0;
    float maxAcceleration = 0;
    float accelerationFlatBoost = 0;
    float accelerationPercentageBoost = 0;
    float maxTurnSpeed = 0;
    float turnSpeedFlatBoost = 0;
    float turnSpeedPercentageBoost = 0;
    float maxTurnAcceleration = 0;
    float turnAccelerationFlatBoost = 0;
    float turnAccelerationPercentageBoost = 0;

    /// Works out every statistic and boost anew from the profile. Sails, bowsprit and figurehead may be none.
    void UpdateStats(const Ref<ZoneObjectStatsData>& shipStats, const Ref<OffGridObjectData>& sails,
                     const Ref<OffGridObjectData>& bowsprit, const Ref<FigureheadData>& figurehead,
                     float hpDifficultyMultiplier);
    void ResetShipBoosts();

    /// An opponent's `MaxHp` is boosted already, and this boosts it once more. Battles are tuned to that figure.
    float GetShipMaxBoostedHp() const;
    float GetShipMaxBoostedSpeed() const;
    float GetShipMaxBoostedAcceleration() const;
    float GetShipMaxBoostedTurnSpeed() const;
    float GetShipMaxBoostedTurnAcceleration() const;

    /// Equipment ids and levels. Empty places in the profile's list are reported and left out.
    std::vector<std::pair<std::string, int>> GetShipEquipmentList() const;
};

}  // namespace brinehold
