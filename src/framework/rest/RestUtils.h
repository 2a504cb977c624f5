#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/http/HttpData.h"
#include "framework/rest/RestErrorResponse.h"
#include "platform/core/Ref.h"

/// The pieces of the REST dialect that are also used by clients with a wire format of their own.
namespace brinehold::RestUtils {

/// The form of every signature: Base64 of the hexadecimal MD5 of the text.
std::string HashOf(std::string_view text);
/// The signature of a request over `args`; nothing when there are none.
std::optional<std::string> CreateHeaderHash(const std::string& sharedSecret, const std::vector<std::string>& args);

/// The service's own error record when the body is one, and otherwise the generic error. Null for `HttpError::None`.
Ref<RestErrorResponse> ParseErrorResponse(const std::string& errorMessage, HttpError httpError,
                                          const std::string& responseBody);
Ref<RestErrorResponse> CreateGenericResponseParseError(const std::string& errorMessage);

/// Both leave tokens out of the body. Log the result as an argument, never as the format.
std::string CreateCallLogString(std::string_view serviceName, std::string_view httpMethod, std::string_view apiEndpoint,
                                std::string_view endpointUrl, std::string_view requestData,
                                std::string_view sdkVersion);
std::string CreateResponseLogString(std::string_view serviceName, std::string_view apiEndpoint,
                                    std::string_view endpointUrl, std::string_view responseData, HttpError httpError,
                                    std::string_view errorPayload);

}  // namespace brinehold::RestUtils
