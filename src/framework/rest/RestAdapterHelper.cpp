#include "framework/rest/RestAdapterHelper.h"

#include "framework/crypto/CryptoExtensions.h"
#include "framework/logging/Logger.h"
#include "framework/rest/RestUtils.h"

namespace brinehold::RestAdapterHelper {

Verdict Judge(const ResponseData& answer, ResponseParser parse, const ResponseCheck& check,
              const std::string& checkFailure) {
    if (answer.ErrorType != HttpError::None) {
        return {.error = RestUtils::ParseErrorResponse(answer.ErrorMessage, answer.ErrorType, answer.Body)};
    }
    const Ref<RestBaseResponse> response = parse(answer.Body);
    if (!response) {
        return {.error = RestUtils::CreateGenericResponseParseError("response deserialization has failed")};
    }
    response->rawResponse = answer.Body;
    if (!check(response)) {
        return {.error = RestUtils::CreateGenericResponseParseError(checkFailure)};
    }
    if (response->status == RestConsts::PayloadKeyResponseStatusError) {
        return {.error = RestUtils::ParseErrorResponse("", HttpError::Unknown, answer.Body)};
    }
    if (response->status.empty()) {
        response->status = RestConsts::PayloadKeyResponseStatusSuccess;
    }
    return {.response = response};
}

bool ValidateApiResponse(const Ref<RestBaseResponse>& response, const std::string& sharedSecret) {
    return ValidateApiResponse(response, sharedSecret,
                               *Logger::Factory::Create("Orvanto.Framework.Core.Network.Rest.RestAdapterHelper"));
}

bool ValidateApiResponse(const Ref<RestBaseResponse>& response, const std::string& sharedSecret, const Logger& logger) {
    constexpr char Incomplete[] = "Response validation failed ({0}-{1}-{2})";
    if (!response) {
        logger.Warn(Incomplete, "", "", false);
        return false;
    }
    if (!response->Validate() || response->header.empty()) {
        logger.Warn(Incomplete, response->RecordType().Name(), response->Validate(), !response->header.empty());
        return false;
    }
    const std::string signedText = response->CreateValidationString(sharedSecret);
    if (signedText.empty()) {
        return false;
    }
    const std::string expected = RestUtils::HashOf(signedText);
    logger.Debug("Response validation debug data:\n\t-- Received : {0}\n\t-- MD5      : {1}\n\t-- Expected : {2}",
                 response->header, CryptoExtensions::ToMD5(signedText), expected);
    return response->header == expected;
}

}  // namespace brinehold::RestAdapterHelper
