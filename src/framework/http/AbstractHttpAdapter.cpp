#include "framework/http/AbstractHttpAdapter.h"

#include <cmath>
#include <utility>

#include "platform/core/Strings.h"

namespace brinehold {
namespace {

HttpBytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

HttpError ToHttpError(HttpOutcome outcome) {
    if (outcome == HttpOutcome::Success) {
        return HttpError::None;
    }
    return outcome == HttpOutcome::ErrorStatus ? HttpError::Client : HttpError::Network;
}

}  // namespace

AbstractHttpAdapter::AbstractHttpAdapter(Ref<IRoutineController> routineController, float timeoutSeconds)
    : routineController(std::move(routineController)), timeoutValue(timeoutSeconds) {}

void AbstractHttpAdapter::Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes,
                              bool includeHttpHeadersInCallback, const HttpHeaderMap& headers) {
    Start({HttpMethod::GET, url, std::nullopt, headers, std::move(callback), onlyBytes}, includeHttpHeadersInCallback);
}

void AbstractHttpAdapter::Post(const std::string& url, const HttpBytes& payload, HttpResponseHandler callback,
                               bool includeHttpHeadersInCallback, const HttpHeaderMap& headers) {
    Start({HttpMethod::POST, url, payload, headers, std::move(callback)}, includeHttpHeadersInCallback);
}

void AbstractHttpAdapter::Post(const std::string& url, const std::string& payload, HttpResponseHandler callback,
                               bool includeHttpHeadersInCallback, const HttpHeaderMap& headers) {
    if (!payload.empty()) {
        Post(url, ToBytes(payload), std::move(callback), includeHttpHeadersInCallback, headers);
    }
}

void AbstractHttpAdapter::Put(const std::string& url, const HttpBytes& payload, HttpResponseHandler callback,
                              bool includeHttpHeadersInCallback, const HttpHeaderMap& headers) {
    Start({HttpMethod::PUT, url, payload, headers, std::move(callback)}, includeHttpHeadersInCallback);
}

void AbstractHttpAdapter::Put(const std::string& url, const std::string& payload, HttpResponseHandler callback,
                              bool includeHttpHeadersInCallback, const HttpHeaderMap& headers) {
    if (!payload.empty()) {
        Put(url, ToBytes(payload), std::move(callback), includeHttpHeadersInCallback, headers);
    }
}

HttpRequest AbstractHttpAdapter::ToTransportRequest(const RequestData& request) {
    return {.method = EnumName(request.Method),
            .url = request.Url,
            .headers = {request.Headers.begin(), request.Headers.end()},
            .body = request.Body ? std::string(request.Body->begin(), request.Body->end()) : "",
            .timeoutSeconds = std::ceil(request.Timeout)};
}

ResponseData AbstractHttpAdapter::ToResponseData(const RequestData& request, const HttpResponse& response) {
    ResponseData data{.RawBody = ToBytes(response.body),
                      .StatusCode = response.status,
                      .ErrorType = ToHttpError(response.outcome),
                      .ErrorMessage = response.error};
    if (data.ErrorType != HttpError::None || !request.BinaryResponseOnly) {
        data.Body = Strings::ToValidUtf8(response.body);
    }
    if (!request.IgnoreResponseHeaders) {
        data.Headers = HttpHeaderMap();
        data.Headers->Merge(response.headers);
    }
    return data;
}

void AbstractHttpAdapter::ProcessResponse(const RequestData& request, const ResponseData& response) {
    Invoke(request.Callback, response);
}

void AbstractHttpAdapter::Start(RequestData request, bool includeHttpHeadersInCallback) {
    request.IgnoreResponseHeaders = !includeHttpHeadersInCallback;
    request.Timeout = timeoutValue;
    routineController->Start(ProcessRequest(std::move(request)));
}

}  // namespace brinehold
