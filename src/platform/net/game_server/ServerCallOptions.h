#pragma once

#include <optional>

#include "platform/async/Cancellation.h"
#include "platform/core/Action.h"

namespace brinehold {

/// How a call is repeated while the server says that it is unavailable. The delay doubles each time.
struct RetryConfiguration {
    int baseDelayMilliseconds = 500;
    int maxRetries = 0;
    /// Called before each repetition.
    Action<> listener;
};

/// What the caller of any game-server call may add to it.
struct ServerCallOptions {
    /// Takes the place of the client's global configuration.
    std::optional<RetryConfiguration> autoRetry;
    CancellationToken canceller;
};

}  // namespace brinehold
