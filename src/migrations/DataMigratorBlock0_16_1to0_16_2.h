#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Drops the A/B variants once more and retires the plans counter and the two reputation displays, which the game no
/// longer shows.
class DataMigratorBlock0_16_1to0_16_2 : public DataMigratorBlock {
public:
    void PreExecute() override;
    void Execute() override;
};

}  // namespace brinehold
