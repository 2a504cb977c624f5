#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.22.0.
// TODO(migrations): everything.
class DataMigratorBlock0_21_0to0_22_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
