#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.23.0.
// TODO(migrations): everything.
class DataMigratorBlock0_22_0to0_23_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
