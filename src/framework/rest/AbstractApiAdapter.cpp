#include "framework/rest/AbstractApiAdapter.h"

#include <utility>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/rest/RestUtils.h"
#include "framework/utilities/Redaction.h"

namespace brinehold {

AbstractApiAdapter::AbstractApiAdapter(std::string_view typeName, RestAdapterData data, Ref<IHttpAdapter> httpAdapter)
    : logger(Logger::Factory::Create(typeName)), httpAdapter(std::move(httpAdapter)), adapterData(std::move(data)) {
    if (adapterData.DisableResponseValidation) {
        logger->Error(
            "disableResponseValidationForAdapterFlag flag is SET so adapter will skip response validation...");
    }
}

bool AbstractApiAdapter::ValidateApiSuccessResponse(const Ref<RestBaseResponse>& response, bool skipValidation) const {
    if (adapterData.DisableResponseValidation || skipValidation) {
        logger->Debug("Response validation disabled: DisableResponseValidation: {0}, skipValidation: {1}",
                      adapterData.DisableResponseValidation, skipValidation);
        return true;
    }
    return RestAdapterHelper::ValidateApiResponse(response, adapterData.SharedSecretKey, *logger);
}

void AbstractApiAdapter::EnsurePathIsValid(const std::string& path) const {
    if (path.empty()) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::RestApiInvalidPathError,
                                                   ErrorSource{logger->FullCategoryName()});
    }
}

void AbstractApiAdapter::LogRequest(std::string_view httpMethod, std::string_view apiEndpointUrl,
                                    std::string_view requestData, std::string_view sdkVersion) const {
    logger->Info(
        "Calling service {0} url '{1}'"
        "\n\t-- URL          : {1}"
        "\n\t-- HTTP Method  : {2}"
        "\n\t-- RequestData  : {3}"
        "\n\t-- SDKVersion   : {4}",
        adapterData.ServiceModuleName, apiEndpointUrl, httpMethod, Redaction::OfBody(requestData), sdkVersion);
}

void AbstractApiAdapter::LogResponse(std::string_view apiEndpointUrl, std::string_view responseData,
                                     HttpError httpError, std::string_view errorPayload) const {
    logger->Info(
        "Response received from service {0} url '{1}'"
        "\n\t-- URL          : {1}"
        "\n\t-- ResponseData : {2}"
        "\n\t-- HTTPError    : {3}"
        "\n\t-- ErrorPayload : {4}",
        adapterData.ServiceModuleName, apiEndpointUrl, Redaction::OfBody(responseData), httpError, errorPayload);
}

void AbstractApiAdapter::Call(HttpMethod method, const std::string& path, const QueryParameters& parameters,
                              const std::string& json, const Expectation& expectation) {
    EnsurePathIsValid(path);
    const std::string url = adapterData.ApiUrl() + path;
    LogRequest(EnumName(method), url, json, adapterData.SdkVersion);
    const auto answered = [this, url, expectation](const ResponseData& answer) {
        ProcessAnswer(url, answer, expectation);
    };
    try {
        Send(method, NetExtensions::AppendQueryParams(url, parameters), json, Owner(this).Bind(answered));
    } catch (const std::exception& error) {
        Invoke(expectation.errorHandler,
               RestUtils::CreateGenericResponseParseError(Format("Exception: {0}", error.what())));
    }
}

void AbstractApiAdapter::Send(HttpMethod method, const std::string& url, const std::string& json,
                              HttpResponseHandler callback) {
    if (method == HttpMethod::GET) {
        httpAdapter->Get(url, std::move(callback));
    } else if (json.empty()) {
        // The HTTP adapter would drop an empty text, and then no handler would ever run.
        throw ArgumentError("The request could not be written");
    } else if (method == HttpMethod::POST) {
        httpAdapter->Post(url, json, std::move(callback));
    } else {
        httpAdapter->Put(url, json, std::move(callback));
    }
}

void AbstractApiAdapter::ProcessAnswer(const std::string& url, const ResponseData& answer,
                                       const Expectation& expectation) const {
    LogResponse(url, answer.Body, answer.ErrorType, answer.ErrorMessage);
    const auto check = [&](const Ref<RestBaseResponse>& response) {
        return ValidateApiSuccessResponse(response, expectation.skipValidation);
    };
    const RestAdapterHelper::Verdict verdict =
        RestAdapterHelper::Judge(answer, expectation.parse, check, "response validation has failed");
    if (verdict.error) {
        Invoke(expectation.errorHandler, verdict.error);
    } else {
        expectation.successHandler(verdict.response);
    }
}

}  // namespace brinehold
