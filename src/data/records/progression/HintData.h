#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The picture that shows where an item comes from.
struct HintData {
    std::string ItemId;
    std::string HintImage;

    JSON_RECORD(HintData, ItemId, HintImage);
};

TABLE_ROOT(HintsDataRoot, HintData);

}  // namespace brinehold
