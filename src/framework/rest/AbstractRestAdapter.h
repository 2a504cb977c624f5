#pragma once

#include <optional>
#include <string>

#include "framework/http/IHttpAdapter.h"
#include "framework/logging/Logger.h"
#include "framework/rest/NetExtensions.h"
#include "framework/rest/RestAdapterData.h"
#include "framework/rest/RestAdapterHelper.h"
#include "framework/rest/RestBaseRequest.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The forerunner of `AbstractApiAdapter`. Its handlers also receive the raw body, and a missing URL does not throw.
class [[deprecated("This class has been deprecated. Use AbstractApiAdapter instead.")]] AbstractRestAdapter
    : public virtual LifetimeOwner {
protected:
    template <class Response>
    using Handler = Action<Ref<Response>, const std::string& /*rawBody*/>;

    AbstractRestAdapter(EnvironmentUrlMap environmentUrlMap, std::string sharedS,
                        bool disableResponseValidationForAdapterFlag);

    std::optional<std::string> BaseUrl() const;
    std::optional<std::string> EndpointUrl(const std::string& path) const;

    template <class Response>
    void DoHttpAdapterGET(const std::string& path, const QueryParameters& parameters, Handler<Response> successHandler,
                          Handler<RestErrorResponse> errorHandler, bool skipValidation = false) {
        httpAdapter->Get(NetExtensions::AppendQueryParams(EndpointUrl(path).value_or(""), parameters),
                         Receiver(successHandler, errorHandler, skipValidation));
    }

    template <class Response>
    void DoHttpAdapterPOST(RestBaseRequest& request, const std::string& path, Handler<Response> successHandler,
                           Handler<RestErrorResponse> errorHandler, bool skipValidation = false) {
        request.platform = RestBaseRequest::PlatformName();
        httpAdapter->Post(EndpointUrl(path).value_or(""), request.ToJson(),
                          Receiver(successHandler, errorHandler, skipValidation));
    }

    /// The concrete adapter makes this.
    Ref<IHttpAdapter> httpAdapter;

private:
    template <class Response>
    HttpResponseHandler Receiver(const Action<Ref<Response>, const std::string&>& successHandler,
                                 const Handler<RestErrorResponse>& errorHandler, bool skipValidation) const {
        return Owner(this).Bind([=, this](const ResponseData& answer) {
            const RestAdapterHelper::Verdict verdict =
                Judge(answer, &RestAdapterHelper::ParseAs<Response>, skipValidation);
            if (verdict.error) {
                Invoke(errorHandler, verdict.error, answer.Body);
            } else {
                Invoke(successHandler, RefCast<Response>(verdict.response), answer.Body);
            }
        });
    }

    RestAdapterHelper::Verdict Judge(const ResponseData& answer, RestAdapterHelper::ResponseParser parse,
                                     bool skipValidation) const;
    bool Validate(const Ref<RestBaseResponse>& response, bool skipValidation) const;

    Ref<Logger> logger;
    EnvironmentUrlMap environmentUrlMap;
    std::string sharedS;
    bool disableResponseValidationForAdapterFlag;
};

}  // namespace brinehold
