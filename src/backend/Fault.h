#pragma once

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "backend/http/Messages.h"
#include "platform/core/Action.h"

namespace brinehold::backend {

/// A way for the backend to misbehave. Only code in the same process can ask for one.
struct Fault {
    /// It strikes requests whose path starts with this.
    std::string path;
    int times = std::numeric_limits<int>::max();
    /// Given in place of asking the peer. This is the only effect on a request for a socket.
    std::optional<Response> answer;
    /// Changes the answer on its way out.
    Action<Response&> tamper;
    /// Holds the answer back for this much real time.
    std::chrono::milliseconds delay{0};
    /// The peer does the work, but the connection drops before the answer is sent.
    bool loseAnswer = false;
};

}  // namespace brinehold::backend
