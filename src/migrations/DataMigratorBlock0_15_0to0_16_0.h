#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.16.0.
// TODO(migrations): everything.
class DataMigratorBlock0_15_0to0_16_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
