#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/records/common/TableRoot.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/TribeType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A tribe that sails against the player's islands or holds a fort on one. Its name and texts are terms.
struct TribeData {
    std::string id;
    TribeType tribeType = TribeType::Convoy;
    std::string zoneObjectId;
    /// Superseded by fortsWeighted.
    std::vector<std::string> forts;
    /// Superseded by skirmishesWeighted.
    std::vector<std::string> skirmishes;
    /// Fort arena ids and weights.
    std::vector<std::pair<std::string, int>> fortsWeighted;
    /// Skirmish ids and weights.
    std::vector<std::pair<std::string, int>> skirmishesWeighted;
    /// Seconds at sea.
    int convoyDuration = 0;
    EquipmentSpecialtyType specialtyType = EquipmentSpecialtyType::Pierce;
    std::string leaderImage;
    std::string leaderIcon;
    std::string tribeName;
    std::string tribeInvasionDescription;
    std::string tribeFactionText;
    std::string fortTutorialId;
    std::string convoyTutorialId;
    std::string fortTribeIcon;

    /// Each draws by weight, and is empty when there is nothing to draw.
    std::string GetRandomFort() const;
    std::string GetRandomSkirmish() const;

    JSON_RECORD(TribeData, id, tribeType, zoneObjectId, forts, skirmishes, fortsWeighted, skirmishesWeighted,
                convoyDuration, specialtyType, leaderImage, leaderIcon, tribeName, tribeInvasionDescription,
                tribeFactionText, fortTutorialId, convoyTutorialId, fortTribeIcon);
};

TABLE_ROOT(TribesDataRoot, TribeData);

}  // namespace brinehold
