#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Brings a save forward to data version 0.19.1.
// TODO(migrations): everything.
class DataMigratorBlock0_19_0to0_19_1 : public DataMigratorBlock {
public:
    void Execute() override {}
};

}  // namespace brinehold
