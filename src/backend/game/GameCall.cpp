/*
 * Checks the members of a call's body and builds the refusals, whose gRPC code also decides the
 * HTTP status.
 */
#include "backend/game/GameCall.h"

#include <algorithm>

namespace brinehold::backend {
namespace {

int StatusOf(GrpcCode code) {
    switch (code) {
        case GrpcCode::InvalidArgument:
        case GrpcCode::FailedPrecondition:
            return Status::BadRequest;
        case GrpcCode::NotFound:
            return Status::NotFound;
        case GrpcCode::AlreadyExists:
            return Status::Conflict;
        case GrpcCode::PermissionDenied:
            return Status::Forbidden;
        case GrpcCode::Unauthenticated:
            return Status::Unauthorized;
        case GrpcCode::Unknown:
            break;
    }
    return Status::InternalError;
}

}  // namespace

GameRefusal::GameRefusal(GrpcCode code, const std::string& message)
    : GameRefusal(
          JsonValue::Object({{"code", static_cast<int>(code)}, {"status", StatusOf(code)}, {"message", message}})) {}

// Takes the finished error object, so that the HTTP reply and `error` hold the same code, status
// and message. The status is read back from the object, which must therefore contain "status".
GameRefusal::GameRefusal(const JsonValue& error)
    : Refusal(Response::Json(error.Dump(), error.At("status").AsInt())), error(error) {}

std::string GameCall::RequireText(const std::string& member, std::size_t maxBytes) const {
    const JsonValue& value = body.Get(member);
    if (!value.IsString() || value.AsString().empty() || value.AsString().size() > maxBytes) {
        throw GameRefusal(GrpcCode::InvalidArgument, member + " is missing or too long");
    }
    return value.AsString();
}

int GameCall::Limit(int maximum) const {
    // With a maximum of 100, a limit of 0 becomes 1 and a limit of 500 becomes 100.
    return std::clamp(body.At("limit").AsInt(), 1, maximum);
}

}  // namespace brinehold::backend
