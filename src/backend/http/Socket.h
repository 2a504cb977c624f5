#pragma once

#include <string>

#include "platform/core/Action.h"

namespace brinehold::backend {

/// The server's end of one WebSocket. A peer may keep it; once it has closed, using it does nothing.
class Socket {
public:
    virtual ~Socket() = default;

    /// Messages go out in order. They may be sent from the moment at which the peer accepts the socket.
    virtual void Send(std::string text) = 0;
    /// Closes after everything sent so far.
    virtual void Close() = 0;
};

/// What a peer does with a socket that it has accepted.
struct SocketListener {
    Action<const std::string&> received;
    /// Called once, whichever side closed, except when the whole backend is shutting down.
    Action<> closed;
};

}  // namespace brinehold::backend
