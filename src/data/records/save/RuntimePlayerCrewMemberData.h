#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A pirate in the player's pay.
/// The same pirate can be several objects after a load, so compare the records and not their Refs.
struct RuntimePlayerCrewMemberData {
    RuntimePlayerCrewMemberData() = default;
    RuntimePlayerCrewMemberData(std::string id, std::uint64_t unique, std::string description, std::string name,
                                int age, std::vector<std::string> skills, int fusionLevel);

    std::string id;
    std::uint64_t uniqueId = 0;
    std::string description;
    std::string name;
    int age = 0;
    std::vector<std::string> skills;
    int fusionLevel = 0;

    /// The id and the unique id alone tell who it is.
    bool operator==(const RuntimePlayerCrewMemberData& other) const;

    /// Orders by id, unique id, description, name, age and fusion level: negative when this member comes first.
    int CompareTo(const RuntimePlayerCrewMemberData& other) const;
    int GetHashCode() const;

    JSON_RECORD(RuntimePlayerCrewMemberData, id, uniqueId, description, name, age, skills, fusionLevel);
};

}  // namespace brinehold
