#include "framework/rest/RestUtils.h"

#include "framework/crypto/CryptoExtensions.h"
#include "framework/utilities/Redaction.h"
#include "framework/utilities/StringExtensions.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"

namespace brinehold::RestUtils {

std::string HashOf(std::string_view text) {
    return StringExtensions::ToBase64(CryptoExtensions::ToMD5(text));
}

std::optional<std::string> CreateHeaderHash(const std::string& sharedSecret, const std::vector<std::string>& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    return HashOf(Strings::Join("-", args) + "-" + sharedSecret);
}

Ref<RestErrorResponse> ParseErrorResponse(const std::string& errorMessage, HttpError httpError,
                                          const std::string& responseBody) {
    if (httpError == HttpError::None) {
        return nullptr;
    }
    try {
        const auto parsed = FromJson<Ref<RestErrorResponse>>(responseBody);
        const Ref<RestErrorResponse> error = parsed ? parsed : CreateGenericResponseParseError(errorMessage);
        error->rawResponse = responseBody;
        error->errorType = httpError;
        return error;
    } catch (const JsonError&) {
        return CreateGenericResponseParseError(errorMessage);
    }
}

Ref<RestErrorResponse> CreateGenericResponseParseError(const std::string& errorMessage) {
    return MakeRef<RestErrorResponse>(RestConsts::RemoteCoreErrorCodes::Unknown,
                                      errorMessage.empty() ? "Cannot parse error response" : errorMessage);
}

std::string CreateCallLogString(std::string_view serviceName, std::string_view httpMethod, std::string_view apiEndpoint,
                                std::string_view endpointUrl, std::string_view requestData,
                                std::string_view sdkVersion) {
    return Format(
        "Calling service {0} endpoint path \"{1}\""
        "\n\t-- URL Path     : {1}"
        "\n\t-- URL          : {2}"
        "\n\t-- HTTP Method  :  {3}"
        "\n\t-- RequestData  : {4}"
        "\n\t-- SDKVersion   : {5}",
        serviceName, apiEndpoint, endpointUrl, httpMethod, Redaction::OfBody(requestData), sdkVersion);
}

std::string CreateResponseLogString(std::string_view serviceName, std::string_view apiEndpoint,
                                    std::string_view endpointUrl, std::string_view responseData, HttpError httpError,
                                    std::string_view errorPayload) {
    return Format(
        "Response to service {0} endpoint path \"{1}\""
        "\n\t-- URL Path     : {1}"
        "\n\t-- URL          : {2}"
        "\n\t-- ResponseData : {3}"
        "\n\t-- HTTPError    : {4}"
        "\n\t-- ErrorPayload : {5}",
        serviceName, apiEndpoint, endpointUrl, Redaction::OfBody(responseData), httpError, errorPayload);
}

}  // namespace brinehold::RestUtils
