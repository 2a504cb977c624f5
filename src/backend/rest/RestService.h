#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/http/Messages.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

class Backend;

/// The error codes that all REST services share. A service may have more of its own.
namespace RestErrorCode {
inline constexpr int Unknown = 10000;
inline constexpr int NotFound = 10001;
inline constexpr int UnderMaintenance = 10002;
inline constexpr int CouldNotReadBody = 10005;
inline constexpr int InvalidRequest = 10006;
inline constexpr int InvalidData = 10007;
inline constexpr int DuplicateData = 10008;
}  // namespace RestErrorCode

/// Answers with the dialect's error record.
class RestRefusal : public Refusal {
public:
    RestRefusal(int errorCode, const std::string& message, int status = Status::BadRequest);
};

/// One call of a REST service, and the ways to answer it.
class RestCall {
public:
    RestCall(const Request& request, std::int64_t timestamp, std::string secret);

    /// A member of the body as text. Refuses the call when it is missing or empty.
    std::string Require(const std::string& member) const;
    /// Refuses the call unless its "header" signs these members of the body, in this order, and its
    /// "requestTimestamp" lies within 15 minutes of the backend's clock.
    void RequireSignature(const std::vector<std::string>& members) const;

    /// The members, with the status and the time.
    Response Unsigned(JsonValue members = JsonValue::Object()) const;
    /// The same with a header that signs the time and then `values`.
    Response Signed(JsonValue members = JsonValue::Object(), std::vector<std::string> values = {}) const;
    /// For the few answers whose signature does not begin with the time.
    Response SignedExactly(JsonValue members, const std::vector<std::string>& values) const;

    const Request& request;
    /// An empty object for a GET.
    const JsonValue body;
    /// The answer's time in Unix seconds.
    const std::int64_t timestamp;

private:
    std::string Signature(const std::vector<std::string>& values) const;

    std::string secret;
};

/// Adds the routes of one service that speaks the REST dialect: JSON both ways, a signature inside the body, and one
/// error record for every failure. A body that is not JSON, or a member of the wrong kind, is refused with that record.
class RestService {
public:
    using Handler = std::function<Response(const RestCall&)>;

    /// `basePath` is such as "/account". A service that signs nothing has no secret.
    RestService(Backend& backend, std::string basePath, std::string secret = "");

    void Get(const std::string& path, Handler handler) const;
    void Post(const std::string& path, Handler handler) const;
    void Put(const std::string& path, Handler handler) const;

private:
    void Add(std::string method, const std::string& path, Handler handler) const;

    Backend& backend;
    std::string basePath;
    std::string secret;
};

}  // namespace brinehold::backend
