#pragma once

#include <cstdint>
#include <string>

#include "framework/services/IService.h"
#include "platform/core/Action.h"

namespace brinehold {

/// The device's public address, its location and the server's time. Each call ends in exactly one of its callbacks.
class IInstrumentsService : public virtual IService {
public:
    using LocationCallback =
        Action<const std::string& /*ipAddress*/, const std::string& /*country*/, const std::string& /*location*/>;

    virtual void GetPublicIp(Action<const std::string&> successCallback, Action<> errorCallback) = 0;
    /// The country and the location within it, such as "US" and "CA", may be empty.
    virtual void GetPublicIpAndLocation(LocationCallback successCallback, Action<> errorCallback) = 0;
    /// In Unix seconds.
    virtual void GetServerTimestamp(Action<std::int64_t> successCallback, Action<> errorCallback) = 0;
};

}  // namespace brinehold
