/*
 * Turns plain handlers into routes of the REST dialect. `Get`, `Post` and `Put` all go through
 * `Add`, which registers a wrapper with the backend's router. For each request the wrapper builds
 * a `RestCall`, which reads the body before the handler runs. The handler may then check members
 * and signature, and answers through `Unsigned`, `Signed` or `SignedExactly`. Failures leave as a
 * thrown `RestRefusal` that already carries its finished response.
 */
#include "backend/rest/RestService.h"

#include <optional>
#include <utility>

#include "backend/Backend.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::backend {
namespace {

constexpr std::int64_t MaxClockSkewSeconds = 15 * 60;

Response ErrorRecord(int errorCode, const std::string& message, int status) {
    return Response::Json(
        JsonValue::Object({{"status", "error"}, {"errorCode", errorCode}, {"errorMessage", message}}).Dump(), status);
}

// The body of a GET is ignored, even if one was sent. For other methods valid JSON is not enough:
// `[]` or `5` is refused as well.
JsonValue ReadBody(const Request& request) {
    if (request.method == "GET") {
        return JsonValue::Object();
    }
    std::optional<JsonValue> body = JsonValue::TryParse(request.body);
    if (!body || !body->IsObject()) {
        throw RestRefusal(RestErrorCode::CouldNotReadBody, "The body is not a JSON object");
    }
    return std::move(*body);
}

}  // namespace

RestRefusal::RestRefusal(int errorCode, const std::string& message, int status)
    : Refusal(ErrorRecord(errorCode, message, status)) {}

// `request` is kept as a reference, so a `RestCall` must not outlive the request it was made from.
RestCall::RestCall(const Request& request, std::int64_t timestamp, std::string secret)
    : request(request), body(ReadBody(request)), timestamp(timestamp), secret(std::move(secret)) {}

std::string RestCall::Require(const std::string& member) const {
    std::string text = body.Get(member).ToString();
    if (text.empty()) {
        throw RestRefusal(RestErrorCode::InvalidRequest, member + " is missing");
    }
    return text;
}

void RestCall::RequireSignature(const std::vector<std::string>& members) const {
    std::vector<std::string> values;
    for (const std::string& member : members) {
        values.push_back(body.Get(member).ToString());
    }
    if (!Crypto::SecretsEqual(body.Get("header").ToString(), Signature(values))) {
        throw RestRefusal(RestErrorCode::InvalidRequest, "The request's signature is wrong", Status::Unauthorized);
    }
    // A signature proves only who made the request, not when, so a request kept from long ago is not taken.
    // The bounds are taken from the backend's own clock, since a difference with the sender's value could overflow.
    const JsonValue& sent = body.Get("requestTimestamp");
    // Both bounds are inclusive: at a server time of 10000, times from 9100 to 10900 pass and 9099
    // is refused.
    if (!sent.IsInteger() || sent.AsInt64() < timestamp - MaxClockSkewSeconds ||
        sent.AsInt64() > timestamp + MaxClockSkewSeconds) {
        throw RestRefusal(RestErrorCode::InvalidRequest, "The request's time is too far from the server's",
                          Status::Unauthorized);
    }
}

Response RestCall::Unsigned(JsonValue members) const {
    members.Set("status", "ok");
    members.Set("responseTimestamp", timestamp);
    return Response::Json(members.Dump());
}

Response RestCall::Signed(JsonValue members, std::vector<std::string> values) const {
    // The signed time is the same value that `Unsigned` sends as `responseTimestamp`, so the
    // receiver can rebuild the signature from the answer.
    values.insert(values.begin(), std::to_string(timestamp));
    return SignedExactly(std::move(members), values);
}

Response RestCall::SignedExactly(JsonValue members, const std::vector<std::string>& values) const {
    members.Set("header", Signature(values));
    return Unsigned(std::move(members));
}

// Each value is followed by a dash, the last and empty ones too: "a", "" and "b" give "a--b-", and
// the secret follows directly. The order of the values therefore matters. Base64 is applied to the
// 32 hex digits of the digest, not to its 16 raw bytes.
std::string RestCall::Signature(const std::vector<std::string>& values) const {
    std::string text;
    for (const std::string& value : values) {
        text += value + "-";
    }
    return Encoding::ToBase64(Encoding::ToHex(Crypto::Md5(text + secret)));
}

RestService::RestService(Backend& backend, std::string basePath, std::string secret)
    : backend(backend), basePath(std::move(basePath)), secret(std::move(secret)) {}

void RestService::Get(const std::string& path, Handler handler) const {
    Add("GET", path, std::move(handler));
}

void RestService::Post(const std::string& path, Handler handler) const {
    Add("POST", path, std::move(handler));
}

void RestService::Put(const std::string& path, Handler handler) const {
    Add("PUT", path, std::move(handler));
}

void RestService::Add(std::string method, const std::string& path, Handler handler) const {
    // The wrapper owns copies of the secret and the handler and refers only to the backend's
    // clock, so the routes work after this `RestService` is gone but need the backend alive.
    auto answer = [&clock = backend.clock, secret = secret, handler = std::move(handler)](const Request& request) {
        try {
            // The clock is read once per call, so the signature check and the answer use the same
            // time.
            return handler(RestCall(request, clock.UtcNow().ToUnixSeconds(), secret));
        } catch (const JsonError& error) {
            throw RestRefusal(RestErrorCode::InvalidData, error.what());
        }
    };
    // The paths are simply joined, so `path` brings its own slash: "/account" and "/login" give
    // "/account/login".
    backend.router.Add(std::move(method), basePath + path, std::move(answer));
}

}  // namespace brinehold::backend
