#include "framework/http/AsyncHttpAdapter.h"

#include <exception>
#include <utility>

#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "platform/core/Application.h"
#include "platform/net/Http.h"

namespace brinehold {
namespace {

struct SharedClient {
    float timeoutSeconds = 0;
    HttpHeaderMap defaultHeaders;
};

Task<HttpResponse> Exchange(HttpRequest request) {
    const Task<HttpResponse> transport = Http::Send(std::move(request));
    HttpResponse response = co_await transport;
    if (response.outcome == HttpOutcome::ConnectionFailed || response.outcome == HttpOutcome::TimedOut) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::HttpAdapterException,
                                                   std::make_exception_ptr(IoError(response.error)));
    }
    co_return response;
}

}  // namespace

AsyncHttpAdapter::AsyncHttpAdapter(float timeoutSeconds) {
    Slot<SharedClient>() = {.timeoutSeconds = timeoutSeconds};
}

void AsyncHttpAdapter::SetDefaultRequestHeaders(const std::optional<HttpHeaderMap>& headers) {
    if (headers) {
        Slot<SharedClient>().defaultHeaders = *headers;
    }
}

Task<HttpResponse> AsyncHttpAdapter::Get(const std::string& url) {
    return Send(HttpMethod::GET, url, {}, {});
}

Task<HttpResponse> AsyncHttpAdapter::Post(const std::string& url, const HttpBytes& bytes,
                                          const HttpHeaderMap& headers) {
    return Send(HttpMethod::POST, url, bytes, headers);
}

Task<HttpResponse> AsyncHttpAdapter::Put(const std::string& url, const HttpBytes& bytes, const HttpHeaderMap& headers) {
    return Send(HttpMethod::PUT, url, bytes, headers);
}

Task<HttpResponse> AsyncHttpAdapter::Put(const std::string& url, const std::string& text, const std::string& mediaType,
                                         const HttpHeaderMap& headers) {
    HttpHeaderMap typed{{"Content-Type", mediaType + "; charset=utf-8"}};
    typed.Merge(headers);
    return Put(url, HttpBytes(text.begin(), text.end()), typed);
}

Task<HttpResponse> AsyncHttpAdapter::Send(HttpMethod method, const std::string& url, const HttpBytes& bytes,
                                          const HttpHeaderMap& headers) {
    const SharedClient& client = Slot<SharedClient>();
    HttpHeaderMap all = client.defaultHeaders;
    all.Merge(headers);
    return Exchange(
        {EnumName(method), url, {all.begin(), all.end()}, {bytes.begin(), bytes.end()}, client.timeoutSeconds});
}

}  // namespace brinehold
