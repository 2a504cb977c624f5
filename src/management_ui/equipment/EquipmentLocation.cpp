#include "management_ui/equipment/EquipmentLocation.h"

#include "app/base/Constants.h"
#include "data/records/save/RuntimePlayerData.h"

namespace brinehold::EquipmentLocation {

bool IsLive(const RuntimePlayerData& player, const std::string& levelLocatedId) {
    return levelLocatedId == player.currentLevelId || levelLocatedId == player.currentShipLevelId;
}

bool IsLocked(const RuntimePlayerData& player, const std::string& levelLocatedId) {
    return levelLocatedId != Constants::CAMP_LEVEL_ID && !IsLive(player, levelLocatedId);
}

}  // namespace brinehold::EquipmentLocation
