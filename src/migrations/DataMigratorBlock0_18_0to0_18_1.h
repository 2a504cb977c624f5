#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Ends the retired A/B test once more for saves already past the camp block, and turns the list of saves that failed
/// to reach the cloud into the form the uploader now reads.
class DataMigratorBlock0_18_0to0_18_1 : public DataMigratorBlock {
public:
    static constexpr char BH_11_EZ[] = "bh-11-ez";
    static constexpr char BH_11_CONTROL[] = "bh-11-ct";

    void PreExecute() override;
    void Execute() override;
};

}  // namespace brinehold
