#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.17.0.
// TODO(migrations): everything.
class DataMigratorBlock0_16_2to0_17_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
