#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/http/HttpData.h"
#include "framework/rest/RestBaseResponse.h"
#include "framework/rest/RestConsts.h"

namespace brinehold {

/// The one record in which every failure of a web service reaches its caller.
struct RestErrorResponse : RestBaseResponse {
    RestErrorResponse() = default;
    RestErrorResponse(int errorCode, std::string errorMessage, std::optional<std::string> additionalPayload = {},
                      HttpError errorType = HttpError::Unknown, std::string header = "", std::string rawResponse = "")
        : RestBaseResponse(std::move(header), RestConsts::PayloadKeyResponseStatusError, std::move(rawResponse)),
          errorCode(errorCode),
          errorMessage(std::move(errorMessage)),
          additionalPayload(std::move(additionalPayload)),
          errorType(errorType) {}

    bool Validate() const override { return RestBaseResponse::Validate() && errorCode >= 0 && !errorMessage.empty(); }
    std::string CreateValidationString(const std::string&) const override { return ""; }

    int errorCode = RestConsts::RemoteCoreErrorCodes::Unknown;
    std::string errorMessage;
    std::optional<std::string> additionalPayload;
    /// How the transport failed, when the body could be read as an error record.
    HttpError errorType = HttpError::Unknown;

    REST_RECORD(RestErrorResponse, RestBaseResponse, errorCode, errorMessage, additionalPayload);
};

}  // namespace brinehold
