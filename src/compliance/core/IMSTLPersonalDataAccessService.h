#pragma once

#include "compliance/core/DataAccessLinks.h"

namespace brinehold {

/// The gate through which every read of a device identifier passes.
// TODO(compliance): everything.
class IMSTLPersonalDataAccessService {
public:
    const DataAccessLinks& DataLinks() const { return dataLinks; }

private:
    DataAccessLinks dataLinks;
};

}  // namespace brinehold
