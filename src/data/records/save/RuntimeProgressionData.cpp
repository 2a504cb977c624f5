/*
 * Tells whether an area is open; a zone with no entry has none, and is never looked up.
 */
#include "data/records/save/RuntimeProgressionData.h"

#include "platform/core/Lists.h"

namespace brinehold {

bool RuntimeProgressionData::IsAreaUnlocked(const std::string& zoneId, const std::string& areaId) const {
    return zoneAreasUnlocked.contains(zoneId) && Lists::Contains(zoneAreasUnlocked.at(zoneId), areaId);
}

}  // namespace brinehold
