#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/net/HttpMessages.h"

namespace brinehold::backend {

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int Conflict = 409;
inline constexpr int PayloadTooLarge = 413;
inline constexpr int InternalError = 500;
inline constexpr int Unavailable = 503;
}  // namespace Status

/// A request as a peer sees it.
struct Request {
    /// A value of the query or of a "{name}" in the route; empty when there is none.
    std::string Parameter(const std::string& name) const;
    /// Empty when there is none.
    std::string Header(std::string_view name) const;

    std::string method;
    /// Without the query.
    std::string path;
    /// The query as it was sent, for peers that check a signature over it.
    std::string query;
    std::map<std::string, std::string> parameters;
    HttpHeaders headers;
    std::string body;
    std::string remoteAddress;
};

struct Response {
    static Response Text(std::string body, int status = Status::Ok);
    static Response Json(std::string body, int status = Status::Ok);

    int status = Status::Ok;
    HttpHeaders headers;
    std::string body;
};

/// Thrown anywhere below a handler to answer at once. Whatever the handler wrote to the database is undone.
class Refusal : public Error {
public:
    explicit Refusal(Response response);
    Refusal(int status, std::string reason);

    Response response;
};

}  // namespace brinehold::backend
