#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

class WebSocketLink;

/// A socket could not be opened, or broke.
class SocketError : public Error {
public:
    using Error::Error;
};

/// The server answered, but would not open a socket. The message is its status, such as "401 Unauthorized".
class SocketRefusedError : public SocketError {
public:
    using SocketError::SocketError;
};

/// The client's end of a WebSocket that carries text messages. It is used, and raises its events, on the main thread.
/// Once closed it can be connected again.
class WebSocket : public LifetimeOwner {
public:
    WebSocket();
    ~WebSocket() override;

    /// Takes a ws or wss address; the certificate of a wss server is checked. The task fails with a `SocketError`.
    /// Throws `InvalidOperationError` unless the socket is closed.
    Task<> Connect(const std::string& url, float timeoutSeconds);
    /// Messages go out in order. Throws `SocketError` when the socket is not connected.
    void Send(std::string text);
    /// Closes after everything sent so far; `closed` follows. A connection that is still being made fails.
    void Close();

    bool IsConnecting() const { return state == State::Connecting; }
    bool IsConnected() const { return state == State::Connected; }

    Event<const std::string&> received;
    /// Raised once for each connection that was open, with the cause when it broke and an empty text otherwise.
    Event<const std::string&> closed;

private:
    enum class State { Closed, Connecting, Connected, Closing };

    void OnOpened();
    void OnEnded(const std::string& failure, bool refused);

    State state = State::Closed;
    TaskCompletionSource<> connecting;
    /// Ends with each link, so that nothing from an old one is heard.
    Lifetime linkLifetime;
    std::unique_ptr<WebSocketLink> link;
};

}  // namespace brinehold
