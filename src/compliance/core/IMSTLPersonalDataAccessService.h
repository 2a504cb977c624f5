#pragma once

#include <string>

#include "compliance/core/DataAccessLinks.h"
#include "compliance/core/IPersonalDataAccessProvider.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The gate through which every read of a device identifier passes.
// TODO(compliance): everything.
class IMSTLPersonalDataAccessService {
public:
    const DataAccessLinks& DataLinks() const { return dataLinks; }
    Ref<IPersonalDataAccessProvider> GetDataAccessProvider(const std::string& /*key*/) const { return nullptr; }

private:
    DataAccessLinks dataLinks;
};

}  // namespace brinehold
