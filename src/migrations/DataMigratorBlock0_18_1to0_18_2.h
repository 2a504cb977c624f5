#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.18.2.
// TODO(migrations): everything.
class DataMigratorBlock0_18_1to0_18_2 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
