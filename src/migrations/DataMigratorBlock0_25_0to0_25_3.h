#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.25.3.
// TODO(migrations): everything.
class DataMigratorBlock0_25_0to0_25_3 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
