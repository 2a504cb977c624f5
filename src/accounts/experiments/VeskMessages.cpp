/*
 * Builds a request that carries its sender, a fresh GUID as key and the current epoch seconds.
 */
#include "accounts/experiments/VeskMessages.h"

#include <utility>

#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/Guid.h"

namespace brinehold {

// The one hxid fills both ids, so without it both stay unset.
VeskBaseRequest::VeskBaseRequest(std::string appId, std::string environment, std::string clientId,
                                 const std::optional<std::string>& hxid)
    : appId(std::move(appId)),
      environment(std::move(environment)),
      clientId(std::move(clientId)),
      playerId(hxid),
      halvornId(hxid),
      requestKey(Guid::NewGuid().ToString()),
      requestTimestamp(DateTimeUtils::GetCurrentEpochSeconds()) {}

}  // namespace brinehold
