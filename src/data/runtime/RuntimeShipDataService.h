#pragma once

#include "data/queries/ICacheHandler.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimeShipData;

/// Keeps the record of the player's ship and works out its boosted values.
// TODO(data): everything.
class RuntimeShipDataService : public ICacheHandler {
public:
    Ref<RuntimeShipData> GetRuntimeShipData() { return nullptr; }
    float GetShipMaxBoostedHp() { return 0; }
    float GetShipPartHPBonus() { return 0; }
    void ClearCache() override {}
};

}  // namespace brinehold
