/*
 * Gives a pirate its identity and its sort order. Equality and the hash use only the two ids,
 * while CompareTo goes on to further fields, so two equal records can still compare as nonzero.
 */
#include "data/records/save/RuntimePlayerCrewMemberData.h"

#include <tuple>
#include <utility>

#include "data/records/common/RecordHash.h"

namespace brinehold {

RuntimePlayerCrewMemberData::RuntimePlayerCrewMemberData(std::string id, std::uint64_t unique, std::string description,
                                                         std::string name, int age, std::vector<std::string> skills,
                                                         int fusionLevel)
    : id(std::move(id)),
      uniqueId(unique),
      description(std::move(description)),
      name(std::move(name)),
      age(age),
      skills(std::move(skills)),
      fusionLevel(fusionLevel) {}

bool RuntimePlayerCrewMemberData::operator==(const RuntimePlayerCrewMemberData& other) const {
    return id == other.id && uniqueId == other.uniqueId;
}

int RuntimePlayerCrewMemberData::CompareTo(const RuntimePlayerCrewMemberData& other) const {
    // The tuples hold references, so no string is copied. Skills take no part: members differing
    // only there compare as 0.
    const auto order = std::tie(id, uniqueId, description, name, age, fusionLevel) <=>
                       std::tie(other.id, other.uniqueId, other.description, other.name, other.age, other.fusionLevel);
    // Turns the ordering into -1, 0 or 1; for "less" it is 0 - 1.
    return (order > 0) - (order < 0);
}

int RuntimePlayerCrewMemberData::GetHashCode() const {
    return HashOfMembers(id, uniqueId);
}

}  // namespace brinehold
