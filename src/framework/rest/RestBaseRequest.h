#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/rest/OrvoObj.h"

namespace brinehold {

/// What every request to a web service says about the application. It is stamped with the time of its making.
struct RestBaseRequest : OrvoObj {
    RestBaseRequest();
    /// Takes the id, version and platform of the running application.
    RestBaseRequest(std::string userId, std::string sdkVersion, std::optional<std::string> segments = {});
    RestBaseRequest(std::string appId, std::string appVersion, std::string userId, std::string platform,
                    std::string sdkVersion, std::optional<std::string> segments = {});

    /// The platform's name as the services want it.
    static std::string PlatformName();

    bool Validate() const override;

    /// In Unix seconds.
    std::int64_t requestTimestamp;
    /// The signature, for clients that sign.
    std::optional<std::string> header;
    std::string appId;
    std::string appVersion;
    std::string userId;
    std::string platform;
    std::optional<std::string> segments;
    std::string sdkVersion;

    REST_RECORD(RestBaseRequest, OrvoObj, requestTimestamp, header, appId, appVersion, userId, platform, segments,
                sdkVersion);
};

}  // namespace brinehold
