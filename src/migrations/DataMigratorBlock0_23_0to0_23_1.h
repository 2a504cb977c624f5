#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.23.1.
// TODO(migrations): everything.
class DataMigratorBlock0_23_0to0_23_1 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
