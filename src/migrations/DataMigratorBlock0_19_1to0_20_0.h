#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.20.0.
// TODO(migrations): everything.
class DataMigratorBlock0_19_1to0_20_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
