#pragma once

#include <string>

#include "framework/services/IService.h"

namespace brinehold {

/// The id of this installation, which goes into every request to the maker's web services.
class IUserService : public virtual IService {
public:
    /// 32 lower-case hexadecimal digits. Before the service has started, a new id that is not stored yet.
    virtual std::string GetUserId() = 0;
    /// Whether no id was stored when the service started.
    virtual bool IsFirstInstall() const = 0;
};

}  // namespace brinehold
