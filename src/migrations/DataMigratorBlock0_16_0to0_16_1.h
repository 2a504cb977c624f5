#pragma once

#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimePlayerDataService;
struct RuntimePlayerData;

/// The tribes that raid the player's islands were reworked; their old state means nothing to the new logic, so it is
/// cleared and the tribes begin afresh.
class DataMigratorBlock0_16_0to0_16_1 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void ClearTribesPlayerData();
    Ref<RuntimePlayerData> runtimePlayerData();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
