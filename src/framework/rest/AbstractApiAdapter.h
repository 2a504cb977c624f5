#pragma once

#include <string>
#include <string_view>

#include "framework/http/IHttpAdapter.h"
#include "framework/logging/Logger.h"
#include "framework/rest/NetExtensions.h"
#include "framework/rest/RestAdapterData.h"
#include "framework/rest/RestAdapterHelper.h"
#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestConsts.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The base of every web service's client. It sends a request, checks the signature of the answer, and calls exactly
/// one of two handlers, unless the adapter is gone by then. Only an empty path or a missing base URL throws.
///
///     Post<LoginResponse>(request, "/login", successHandler, errorHandler);
class AbstractApiAdapter : public virtual LifetimeOwner {
protected:
    /// `typeName` is the dotted name that the concrete adapter goes by in logs and errors.
    AbstractApiAdapter(std::string_view typeName, RestAdapterData adapterData, Ref<IHttpAdapter> httpAdapter);

    template <class Response>
    void Get(const std::string& path, const QueryParameters& parameters,
             RestConsts::InternalSuccessHandler<Response> successHandler, RestConsts::InternalErrorHandler errorHandler,
             bool skipValidation = false) {
        Call(HttpMethod::GET, path, parameters, "", Expect(successHandler, errorHandler, skipValidation));
    }

    template <class Response>
    void Post(const RestBaseRequest& request, const std::string& path,
              RestConsts::InternalSuccessHandler<Response> successHandler,
              RestConsts::InternalErrorHandler errorHandler, bool skipValidation = false) {
        Call(HttpMethod::POST, path, {}, request.ToJson(), Expect(successHandler, errorHandler, skipValidation));
    }

    template <class Response>
    void Put(const RestBaseRequest& request, const std::string& path,
             RestConsts::InternalSuccessHandler<Response> successHandler, RestConsts::InternalErrorHandler errorHandler,
             bool skipValidation = false) {
        Call(HttpMethod::PUT, path, {}, request.ToJson(), Expect(successHandler, errorHandler, skipValidation));
    }

    bool ValidateApiSuccessResponse(const Ref<RestBaseResponse>& response, bool skipValidation) const;
    void EnsurePathIsValid(const std::string& path) const;
    void LogRequest(std::string_view httpMethod, std::string_view apiEndpointUrl, std::string_view requestData,
                    std::string_view sdkVersion) const;
    void LogResponse(std::string_view apiEndpointUrl, std::string_view responseData, HttpError httpError,
                     std::string_view errorPayload) const;

    Ref<Logger> logger;
    Ref<IHttpAdapter> httpAdapter;
    const RestAdapterData adapterData;

private:
    struct Expectation {
        RestAdapterHelper::ResponseParser parse;
        Action<Ref<RestBaseResponse>> successHandler;
        RestConsts::InternalErrorHandler errorHandler;
        bool skipValidation;
    };

    template <class Response>
    static Expectation Expect(const Action<Ref<Response>>& successHandler,
                              const RestConsts::InternalErrorHandler& errorHandler, bool skipValidation) {
        return {
            &RestAdapterHelper::ParseAs<Response>,
            [successHandler](Ref<RestBaseResponse> response) { Invoke(successHandler, RefCast<Response>(response)); },
            errorHandler, skipValidation};
    }

    void Call(HttpMethod method, const std::string& path, const QueryParameters& parameters, const std::string& json,
              const Expectation& expectation);
    void Send(HttpMethod method, const std::string& url, const std::string& json, HttpResponseHandler callback);
    void ProcessAnswer(const std::string& url, const ResponseData& answer, const Expectation& expectation) const;
};

}  // namespace brinehold
