#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.20.1.
// TODO(migrations): everything.
class DataMigratorBlock0_20_0to0_20_1 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
