#include "management_ui/equipment/EquipmentLocation.h"

#include "app/base/Constants.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"

namespace brinehold::EquipmentLocation {

bool IsLive(const RuntimePlayerData& player, const std::string& levelLocatedId) {
    return levelLocatedId == player.currentLevelId || levelLocatedId == player.currentShipLevelId;
}

bool IsLocked(const RuntimePlayerData& player, const std::string& levelLocatedId) {
    return levelLocatedId != Constants::CAMP_LEVEL_ID && !IsLive(player, levelLocatedId);
}

Records OnLevel(const Records& records, const std::string& levelId) {
    Records found;
    for (const Ref<RuntimeShipEquipmentData>& record : records) {
        if (record->LevelLocatedId == levelId) {
            found.push_back(record);
        }
    }
    return found;
}

Records Locked(const RuntimePlayerData& player, const Records& records) {
    Records found;
    for (const Ref<RuntimeShipEquipmentData>& record : records) {
        if (IsLocked(player, record->LevelLocatedId)) {
            found.push_back(record);
        }
    }
    return found;
}

}  // namespace brinehold::EquipmentLocation
