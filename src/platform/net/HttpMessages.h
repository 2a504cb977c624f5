#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brinehold {

/// Header names and values in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value under this name, in any letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";
    /// An http or https address.
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole exchange. With 0 only a connection that stays silent for minutes is given up.
    float timeoutSeconds = 0;
};

enum class HttpOutcome {
    Success,
    /// The server answered with a status of 400 or above.
    ErrorStatus,
    /// No complete answer came.
    ConnectionFailed,
    TimedOut,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionFailed;
    /// 0 when none was received.
    int status = 0;
    /// Such as "HTTP/1.1 404 Not Found".
    std::string statusLine;
    HttpHeaders headers;
    std::string body;
    /// Empty on success. For an error status it is the status line.
    std::string error;
};

}  // namespace brinehold
