/*
 * Finds the handler for a request or a new socket by comparing its path with the registered
 * patterns, segment by segment. Routes are tried in the order they were added and the first match
 * wins, so a specific pattern must be added before a general one that also fits. The handler gets
 * the path's values merged with the query's.
 */
#include "backend/http/Router.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/device/Encoding.h"
#include "platform/net/Url.h"

namespace brinehold::backend {
namespace {

using Parameters = std::map<std::string, std::string>;

std::string_view TakeSegment(std::string_view& path) {
    // A path of nothing but slashes finds npos, which min turns into the full length. Leading,
    // doubled and trailing slashes do not count: "/game//rpc/" gives "game", "rpc" and then an
    // empty segment.
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    const std::string_view segment = path.substr(0, path.find('/'));
    path.remove_prefix(segment.size());
    return segment;
}

std::optional<Parameters> Match(std::string_view pattern, std::string_view path) {
    Parameters parameters;
    while (!pattern.empty() || !path.empty()) {
        const std::string_view wanted = TakeSegment(pattern);
        const std::string_view given = TakeSegment(path);
        if (wanted.starts_with('{') && !given.empty()) {
            // Decoding comes after the split, so %2F in a value does not start a new segment.
            // "{name}" has 6 characters, so substr(1, 4) gives "name".
            parameters.emplace(wanted.substr(1, wanted.size() - 2), Encoding::PercentDecode(given));
        } else if (wanted != given) {
            return std::nullopt;
        }
    }
    return parameters;
}

/// A query cannot override what the path says.
void FillParameters(Request& request, Parameters fromPath) {
    request.parameters = std::move(fromPath);
    const Url::Query query = Url::ParseQuery(request.query);
    // insert skips keys that are present, so the path's values must go in first: with name=a from
    // the path, ?name=b changes nothing.
    request.parameters.insert(query.begin(), query.end());
}

}  // namespace

void Router::Add(std::string method, std::string pattern, Handler handler) {
    routes.push_back({std::move(method), std::move(pattern), std::move(handler)});
}

void Router::AddSocket(std::string pattern, SocketHandler handler) {
    socketRoutes.push_back({std::move(pattern), std::move(handler)});
}

Response Router::Answer(Request request) const {
    bool pathIsKnown = false;
    for (const Route& route : routes) {
        std::optional<Parameters> parameters = Match(route.pattern, request.path);
        if (parameters && route.method == request.method) {
            FillParameters(request, std::move(*parameters));
            return route.handler(request);
        }
        pathIsKnown = pathIsKnown || parameters;
    }
    // A path that matched only under other methods gives 405; 404 is left for paths that fit no
    // route.
    throw pathIsKnown ? Refusal(Status::MethodNotAllowed, "Method not allowed")
                      : Refusal(Status::NotFound, "Not found");
}

SocketListener Router::Accept(Request request, Ref<Socket> socket) const {
    for (const SocketRoute& route : socketRoutes) {
        if (std::optional<Parameters> parameters = Match(route.pattern, request.path)) {
            FillParameters(request, std::move(*parameters));
            return route.handler(request, std::move(socket));
        }
    }
    throw Refusal(Status::NotFound, "Not found");
}

}  // namespace brinehold::backend
