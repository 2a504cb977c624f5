#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "framework/rest/OrvoObj.h"
#include "platform/core/Format.h"

namespace brinehold {

/// What every answer of a web service holds.
struct RestBaseResponse : OrvoObj {
    RestBaseResponse() = default;
    RestBaseResponse(std::string header, std::string status, std::string rawResponse)
        : header(std::move(header)), status(std::move(status)), rawResponse(std::move(rawResponse)) {}

    bool Validate() const override { return !status.empty(); }
    /// The text that `header` signs; see `SignedText`. An empty one fails the check.
    virtual std::string CreateValidationString(const std::string& sharedSecret) const = 0;

    /// The server's time in Unix seconds.
    std::int64_t responseTimestamp = 0;
    std::string header;
    /// "ok" or "error".
    std::string status;
    std::optional<int> responseCode;
    /// Free for the service's own use.
    std::string resolvedResponseCode;
    /// The body as it was received.
    std::string rawResponse;

    REST_RECORD(RestBaseResponse, OrvoObj, responseTimestamp, header, status, responseCode);

protected:
    /// Each value followed by a hyphen, and then the secret.
    static std::string SignedText(const std::string& sharedSecret, const auto&... values) {
        return (std::string() + ... + (ToText(values) + "-")) + sharedSecret;
    }
};

}  // namespace brinehold
