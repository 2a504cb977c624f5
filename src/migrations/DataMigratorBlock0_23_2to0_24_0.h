#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.24.0.
// TODO(migrations): everything.
class DataMigratorBlock0_23_2to0_24_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
