#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "backend/http/Messages.h"
#include "backend/http/Socket.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold::backend {

/// Speaks HTTP and WebSocket on the loopback interface. Everything that it calls runs on its one thread.
class Server {
public:
    /// The largest request body or socket message that is read.
    static constexpr std::size_t MaxMessageSize = 8 << 20;

    /// Ends an exchange, now or later. Without a response the connection is dropped.
    using Reply = Action<std::optional<Response>>;

    struct Handlers {
        Action<Request, Reply> request;
        /// Throws a `Refusal` to turn the socket down.
        std::function<SocketListener(Request, Ref<Socket>)> socket;
    };

    /// Takes the port, or a free one for 0. Throws `IoError` when it is taken.
    explicit Server(int port);
    ~Server();

    int Port() const;
    void Start(Handlers handlers);
    /// Returns once the thread has ended. Nothing is called after that.
    void Stop();

    /// Any thread may post.
    void Post(Action<> work);
    /// These two are for the server's own thread. While it is down, every connection is dropped.
    void After(std::chrono::milliseconds delay, Action<> work);
    void SetDown(bool down);
    /// Whether a socket still has messages to write out. Also for the server's own thread.
    bool IsSending() const;

private:
    class Core;

    std::unique_ptr<Core> core;
};

}  // namespace brinehold::backend
