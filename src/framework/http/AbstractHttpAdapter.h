#pragma once

#include <string>

#include "framework/http/IHttpAdapter.h"
#include "framework/scene/RoutineController.h"
#include "platform/async/Routine.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/net/HttpMessages.h"

namespace brinehold {

/// Runs each request as a routine of its own, with the adapter's time-out.
class AbstractHttpAdapter : public IHttpAdapter, public virtual LifetimeOwner {
public:
    AbstractHttpAdapter(Ref<IRoutineController> routineController, float timeoutSeconds);

    void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes = false,
             bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) override;
    void Post(const std::string& url, const HttpBytes& payload, HttpResponseHandler callback,
              bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) override;
    void Post(const std::string& url, const std::string& payload, HttpResponseHandler callback,
              bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) override;
    void Put(const std::string& url, const HttpBytes& payload, HttpResponseHandler callback,
             bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) override;
    void Put(const std::string& url, const std::string& payload, HttpResponseHandler callback,
             bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) override;

    virtual Routine ProcessRequest(RequestData request) = 0;

protected:
    /// The transport counts its time-out in whole seconds.
    static HttpRequest ToTransportRequest(const RequestData& request);
    static ResponseData ToResponseData(const RequestData& request, const HttpResponse& response);
    static void ProcessResponse(const RequestData& request, const ResponseData& response);

private:
    void Start(RequestData request, bool includeHttpHeadersInCallback);

    Ref<IRoutineController> routineController;
    float timeoutValue;
};

}  // namespace brinehold
