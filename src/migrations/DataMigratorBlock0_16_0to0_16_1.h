#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// The tribes that raid the player's islands were reworked; their old state means nothing to the new logic, so it is
/// cleared and the tribes begin afresh.
class DataMigratorBlock0_16_0to0_16_1 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void ClearTribesPlayerData();
};

}  // namespace brinehold
