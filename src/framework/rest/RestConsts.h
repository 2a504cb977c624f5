#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct RestErrorResponse;

namespace RestConsts {

inline constexpr char PayloadKeyResponseStatus[] = "status";
inline constexpr char PayloadKeyResponseStatusSuccess[] = "ok";
inline constexpr char PayloadKeyResponseStatusError[] = "error";

/// The error codes that all web services share.
namespace RemoteCoreErrorCodes {
inline constexpr int Unknown = 10000;
inline constexpr int NotFound = 10001;
inline constexpr int UnderMaintenance = 10002;
inline constexpr int CouldNotCreateResponse = 10003;
inline constexpr int CouldNotCreateJsonResponse = 10004;
inline constexpr int CouldNotReadBody = 10005;
inline constexpr int InvalidRequest = 10006;
inline constexpr int InvalidData = 10007;
inline constexpr int DuplicateData = 10008;
}  // namespace RemoteCoreErrorCodes

template <class Response>
using InternalSuccessHandler = Action<Ref<Response>>;
using InternalErrorHandler = Action<Ref<RestErrorResponse>>;

}  // namespace RestConsts
}  // namespace brinehold
