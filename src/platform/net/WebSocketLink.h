#pragma once

#include <memory>
#include <string>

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

    /// Both may be called only after `opened`.
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

}  // namespace brinehold
