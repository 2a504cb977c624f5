#pragma once

#include <cstdint>

#include "framework/services/IService.h"

namespace brinehold {

/// Remembers when the game was first installed.
class IMSTLAttributionService : public virtual IService {
public:
    virtual bool IsFirstInstallSession() const = 0;
    /// In Unix seconds; -1 while it is not known.
    virtual std::int64_t GetFirstInstallTimestamp() const = 0;
};

}  // namespace brinehold
