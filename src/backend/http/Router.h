#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/http/Messages.h"
#include "backend/http/Socket.h"
#include "platform/core/Ref.h"

namespace brinehold::backend {

/// Finds the handler of a request by method and path. A segment "{name}" in a pattern matches any one segment and
/// becomes a parameter of the request. Of two routes that match, the one added first is used.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;
    /// Accepts a WebSocket by returning, or turns it down by throwing a `Refusal`.
    using SocketHandler = std::function<SocketListener(const Request&, Ref<Socket>)>;

    void Add(std::string method, std::string pattern, Handler handler);
    void AddSocket(std::string pattern, SocketHandler handler);

    /// Both throw a `Refusal` when no route matches.
    Response Answer(Request request) const;
    SocketListener Accept(Request request, Ref<Socket> socket) const;

private:
    struct Route {
        std::string method;
        std::string pattern;
        Handler handler;
    };

    struct SocketRoute {
        std::string pattern;
        SocketHandler handler;
    };

    std::vector<Route> routes;
    std::vector<SocketRoute> socketRoutes;
};

}  // namespace brinehold::backend
