#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A tutorial and what sets it off. Its steps are rows of another table that carry the same id.
struct TutorialData {
    std::string id;
    /// A tutorial that must have been completed first.
    std::string prerequisite;
    std::string trigger;
    /// Remembered once completed, so that it never runs again.
    bool persist = false;

    JSON_RECORD(TutorialData, id, prerequisite, trigger, persist);
};

TABLE_ROOT(AvailableTutorialsRoot, TutorialData);

}  // namespace brinehold
