#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A captain as other players meet them in PvP: the player's own upload, or a downloaded opponent.
struct RuntimeProfileData {
    std::string id;
    std::string playerName;
    int pirateLevel = 0;
    std::string shipLevelId;
    int shipLevel = 0;
    int shipStrength = 0;
    std::string shipSailsId;
    std::string shipBowspritId;
    Ref<RuntimeShipEquipmentData> shipFigurehead;
    std::vector<Ref<RuntimeShipEquipmentData>> equipments;
    std::vector<Ref<RuntimePlayerCrewMemberData>> crewMembers;

    // Filled in by the server or for display; no part of a profile's identity.
    int trophyCount = 0;
    bool isAvailable = false;
    bool inBattle = false;
    int trophiesToWin = 0;
    int trophiesToLose = 0;
    float chanceToWin = 0;
    float chanceToLose = 0;
    std::string fleetId;
    bool bot = false;
    std::string clientVersion;

    /// Whether both describe the same captain, ship and crew. Sorts the equipment and crew of both on the way.
    bool Equals(RuntimeProfileData& other);
    int GetHashCode() const;

    /// Ids and levels.
    std::vector<std::pair<std::string, int>> GetShipEquipmentList() const;
    std::vector<std::pair<std::string, int>> GetShipFigureheadList() const;

    JSON_RECORD(RuntimeProfileData, id, playerName, pirateLevel, shipLevelId, shipLevel, shipStrength, shipSailsId,
                shipBowspritId, shipFigurehead, equipments, crewMembers, trophyCount, isAvailable, inBattle,
                trophiesToWin, trophiesToLose, chanceToWin, chanceToLose, fleetId, bot, clientVersion);
};

}  // namespace brinehold
