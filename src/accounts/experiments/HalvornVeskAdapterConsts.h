#pragma once

#include <cstdint>
#include <string>

#include "framework/http/HttpData.h"
#include "platform/core/Action.h"

namespace brinehold {

struct VeskErrorResponse;
struct VeskGetAssignmentsResponse;

namespace HalvornCRMConstants {
namespace Api {

inline constexpr char HalvornClientId[] = "3";

}  // namespace Api

namespace Context {

inline constexpr char Name[] = "ctx/halvornveskservice";
inline constexpr char KeySharedSecret[] = "shared_secret";
inline constexpr char KeySeed[] = "seed";

}  // namespace Context
}  // namespace HalvornCRMConstants

/// How the parent company's offer and experiment service is reached, by the framework and by the game's own client.
namespace HalvornVeskAdapterConsts {

using InternalVeskGetAssignmentsSuccessHandler =
    Action<const std::string& /*requestId*/, const VeskGetAssignmentsResponse&, const std::string& /*rawBody*/>;
using InternalVeskGetAssignmentsErrorHandler =
    Action<const std::string& /*requestId*/, const VeskErrorResponse&, const std::string& /*rawError*/>;

namespace Api {

inline constexpr char AssignmentMethods[] = "assignments";
inline constexpr char EnvironmentProduction[] = "production";
inline constexpr char EnvironmentDevelopment[] = "development";
inline constexpr char EnvironmentStaging[] = "staging";
inline constexpr float HttpTimeout = 15;
inline constexpr char HeaderData[] = "orvo|{0}|{1}|{2}";
inline constexpr int SignatureHours = 24;

std::string ApiUrl(const std::string& method);
/// The signing key of the framework's services, from their context.
std::string GetSecret();
/// Headers that prove, until `expiry` in Unix seconds, that this application speaks for this player.
HttpHeaderMap SignedHeaders(const std::string& hxid, const std::string& appId, const std::string& key,
                            std::int64_t expiry);

}  // namespace Api

namespace RequestRejectReason {

inline constexpr char Unknown[] = "UNKNOWN";
inline constexpr char InvalidJson[] = "INVALID_JSON";

}  // namespace RequestRejectReason
}  // namespace HalvornVeskAdapterConsts

}  // namespace brinehold
