#pragma once

#include <cstdint>
#include <string>

#include "app/base/values/FloatVector3.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A crew member walking about a saved level.
struct RuntimeCrewObjectData {
    std::string id;
    std::uint64_t uniqueId = 0;
    std::string description;
    std::string name;
    int age = 0;
    /// Saves spell it this way.
    FloatVector3 postion;

    /// The id and the unique id alone tell who it is.
    bool operator==(const RuntimeCrewObjectData& other) const;
    int GetHashCode() const;

    JSON_RECORD(RuntimeCrewObjectData, id, uniqueId, description, name, age, postion);
};

}  // namespace brinehold
