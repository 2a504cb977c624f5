#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What comes of dropping one object on another. The first fitting row wins.
struct MergeComboData {
    /// The object being dragged.
    std::string selected;
    /// The object underneath.
    std::string target;
    std::string output;
    std::string vfx;
    std::string mergeCompleteCommand;
    std::string tutorialTrigger;

    JSON_RECORD(MergeComboData, selected, target, output, vfx, mergeCompleteCommand, tutorialTrigger);
};

TABLE_ROOT(MergeComboDataRoot, MergeComboData);

}  // namespace brinehold
