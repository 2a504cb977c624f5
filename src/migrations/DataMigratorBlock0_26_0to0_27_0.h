#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.27.0.
// TODO(migrations): everything.
class DataMigratorBlock0_26_0to0_27_0 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
