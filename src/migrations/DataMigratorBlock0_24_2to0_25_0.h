#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.25.0.
// TODO(migrations): everything.
class DataMigratorBlock0_24_2to0_25_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
