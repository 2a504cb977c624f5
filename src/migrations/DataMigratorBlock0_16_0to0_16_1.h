#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.16.1.
// TODO(migrations): everything.
class DataMigratorBlock0_16_0to0_16_1 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
