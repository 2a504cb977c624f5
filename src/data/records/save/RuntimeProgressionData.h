#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How far the player has come and how much of the world they have seen.
struct RuntimeProgressionData {
    int pirateLevel = 0;
    int shipLevel = 0;
    /// Towards the next level.
    int pirateXp = 0;
    int reputationPoints = 0;
    std::vector<std::string> discoveredItems;
    std::vector<std::string> visitedIslands;
    std::vector<std::string> claimedIslands;
    std::vector<std::string> claimedTerritory;
    std::vector<std::string> completedZoneLevels;
    std::vector<std::string> visitedZoneLevels;
    /// Zone id to the layers of its open areas.
    OrderedMap<std::string, std::vector<std::string>> zoneAreasUnlocked;
    int totalPlayedTime = 0;
    /// Conquest groups whose fall has been shown.
    std::vector<std::string> viewedConquests;

    bool IsAreaUnlocked(const std::string& zoneId, const std::string& areaId) const;

    JSON_RECORD(RuntimeProgressionData, pirateLevel, shipLevel, pirateXp, reputationPoints, discoveredItems,
                visitedIslands, claimedIslands, claimedTerritory, completedZoneLevels, visitedZoneLevels,
                zoneAreasUnlocked, totalPlayedTime, viewedConquests);
};

}  // namespace brinehold
