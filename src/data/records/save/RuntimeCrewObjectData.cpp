/*
 * Compares and hashes by the same two ids, so that equal records also get equal hashes.
 */
#include "data/records/save/RuntimeCrewObjectData.h"

#include "data/records/common/RecordHash.h"

namespace brinehold {

bool RuntimeCrewObjectData::operator==(const RuntimeCrewObjectData& other) const {
    return id == other.id && uniqueId == other.uniqueId;
}

int RuntimeCrewObjectData::GetHashCode() const {
    return HashOfMembers(id, uniqueId);
}

}  // namespace brinehold
