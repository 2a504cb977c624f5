#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/async/Time.h"
#include "server/session/NkError.h"

namespace brinehold {

/// The result of one call of a server function.
struct NkResp {
    NkResp() = default;
    explicit NkResp(NkError error) : Error(error) {}
    NkResp(std::string payload, NkError error) : Error(error), RpcJson(std::move(payload)) {}

    bool Success() const { return Error.Success(); }

    /// What the caller's completion callback returned, if it was called directly.
    int CallbackResult = 0;
    NkError Error = NkError::ErrorUnknown;
    std::string RpcJson;
    std::int64_t StartTicks = Time::UtcNow().Ticks();
};

}  // namespace brinehold
