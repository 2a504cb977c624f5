#pragma once

#include <memory>
#include <string>

#include "platform/async/BackgroundWork.h"
#include "platform/core/Action.h"
#include "platform/net/Url.h"

namespace brinehold {

/// One connection of a `WebSocket`, running on a thread of its own. Destroying it drops the connection.
class WebSocketLink {
public:
    /// Called on the link's thread. `ended` is the last call; its text is empty after an orderly close.
    struct Listener {
        Action<> opened;
        Action<std::string> received;
        Action<std::string, bool /*refused*/> ended;
    };

    static std::unique_ptr<WebSocketLink> Open(const Url& url, float timeoutSeconds, Listener listener);

    virtual ~WebSocketLink() = default;

    /// Both may be called only after `opened`. A ping follows each message, and its ticket is held until the pong, by
    /// when a server that works in order has replied. The ticket of a close is held until the link ends.
    virtual void Send(std::string text, BackgroundWork::Ticket ticket) = 0;
    virtual void Close(BackgroundWork::Ticket ticket) = 0;
    /// A ping alone, after everything sent so far, whose ticket is held until the pong. A server that has written out
    /// what it pushed before it reads the ping has had all of it received by then.
    virtual void Probe(BackgroundWork::Ticket ticket) = 0;
};

}  // namespace brinehold
