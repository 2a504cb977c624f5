#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// How a stronghold looks at one stage.
struct StrongholdUpgradeData {
    std::string upgradeId;
    std::string strongholdSprite;

    JSON_RECORD(StrongholdUpgradeData, upgradeId, strongholdSprite);
};

TABLE_ROOT(StrongholdUpgradeDataRoot, StrongholdUpgradeData);

}  // namespace brinehold
