#pragma once

#include <string>

#include "compliance/core/DataAccessLinks.h"
#include "compliance/core/IPersonalDataAccessProvider.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The gate through which every read of a device identifier passes. Each provider checks its own authorization.
class IMSTLPersonalDataAccessService : public virtual IService {
public:
    virtual const DataAccessLinks& DataLinks() const = 0;
    /// Both are null for a key that has no provider.
    virtual Variant GetData(const std::string& dataKey) const = 0;
    virtual Ref<IPersonalDataAccessProvider> GetDataAccessProvider(const std::string& key) const = 0;
    /// The first provider of a key stays.
    virtual void AddDataAccessProvider(Ref<IPersonalDataAccessProvider> provider) = 0;
    virtual void RemoveDataAccessProvider(const std::string& dataKey) = 0;
    virtual bool HasDataAccessProvider(const std::string& dataKey) const = 0;

    Event<> OnServiceInitialized;
};

}  // namespace brinehold
