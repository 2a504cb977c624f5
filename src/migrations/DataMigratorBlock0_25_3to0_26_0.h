#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.26.0.
// TODO(migrations): everything.
class DataMigratorBlock0_25_3to0_26_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
