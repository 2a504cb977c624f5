#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.16.2.
// TODO(migrations): everything.
class DataMigratorBlock0_16_1to0_16_2 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
