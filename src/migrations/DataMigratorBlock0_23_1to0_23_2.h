#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.23.2.
// TODO(migrations): everything.
class DataMigratorBlock0_23_1to0_23_2 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
