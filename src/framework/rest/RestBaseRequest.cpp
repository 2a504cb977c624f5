#include "framework/rest/RestBaseRequest.h"

#include <utility>

#include "framework/info/ApplicationInfo.h"
#include "framework/info/DeviceInfo.h"
#include "framework/utilities/DateTimeUtils.h"
#include "framework/utilities/EnumUtils.h"

namespace brinehold {

RestBaseRequest::RestBaseRequest() : requestTimestamp(DateTimeUtils::GetCurrentEpochSeconds()) {}

RestBaseRequest::RestBaseRequest(std::string userId, std::string sdkVersion, std::optional<std::string> segments)
    : RestBaseRequest(ApplicationInfo::ApplicationId(), ApplicationInfo::Version(), std::move(userId), PlatformName(),
                      std::move(sdkVersion), std::move(segments)) {}

RestBaseRequest::RestBaseRequest(std::string appId, std::string appVersion, std::string userId, std::string platform,
                                 std::string sdkVersion, std::optional<std::string> segments)
    : requestTimestamp(DateTimeUtils::GetCurrentEpochSeconds()),
      appId(std::move(appId)),
      appVersion(std::move(appVersion)),
      userId(std::move(userId)),
      platform(std::move(platform)),
      segments(std::move(segments)),
      sdkVersion(std::move(sdkVersion)) {}

std::string RestBaseRequest::PlatformName() {
    return EnumUtils::ToString(DeviceInfo::PlatformForRestRequests(), true);
}

bool RestBaseRequest::Validate() const {
    return !appId.empty() && !appVersion.empty() && !userId.empty() && !platform.empty() && !sdkVersion.empty();
}

}  // namespace brinehold
