#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Errors.h"

namespace brinehold {

/// The reasons for which the game server refuses a call, numbered as in gRPC.
enum class GrpcCode {
    Unknown = 2,
    InvalidArgument = 3,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    FailedPrecondition = 9,
    Unauthenticated = 16,
};

/// The game server answered a call with a refusal.
class ApiResponseError : public Error {
public:
    ApiResponseError(const std::string& message, GrpcCode grpcCode, std::int64_t statusCode)
        : Error(message), grpcCode(grpcCode), statusCode(statusCode) {}

    GrpcCode grpcCode;
    /// The HTTP status, which a refusal on the socket carries too.
    std::int64_t statusCode;
};

}  // namespace brinehold
