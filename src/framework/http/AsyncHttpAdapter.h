#pragma once

#include <optional>
#include <string>

#include "framework/http/HttpData.h"
#include "platform/async/Task.h"
#include "platform/net/HttpMessages.h"

namespace brinehold {

/// HTTP for callers that await. Any answer completes the task, whatever its status; the lack of one fails it with
/// `OrvoCoreErrors::HttpAdapterException`.
class IHttpAdapterAsync {
public:
    virtual ~IHttpAdapterAsync() = default;

    /// Replaces the headers that every request carries. Nothing leaves them as they are.
    virtual void SetDefaultRequestHeaders(const std::optional<HttpHeaderMap>& headers) = 0;
    virtual Task<HttpResponse> Get(const std::string& url) = 0;
    virtual Task<HttpResponse> Post(const std::string& url, const HttpBytes& bytes, const HttpHeaderMap& headers) = 0;
    virtual Task<HttpResponse> Put(const std::string& url, const HttpBytes& bytes, const HttpHeaderMap& headers) = 0;
    virtual Task<HttpResponse> Put(const std::string& url, const std::string& text, const std::string& mediaType,
                                   const HttpHeaderMap& headers) = 0;
    virtual Task<HttpResponse> Send(HttpMethod method, const std::string& url, const HttpBytes& bytes,
                                    const HttpHeaderMap& headers) = 0;
};

/// All of these adapters share one time-out and one set of default headers, which each new adapter resets.
class AsyncHttpAdapter : public IHttpAdapterAsync {
public:
    explicit AsyncHttpAdapter(float timeoutSeconds);

    void SetDefaultRequestHeaders(const std::optional<HttpHeaderMap>& headers) override;
    Task<HttpResponse> Get(const std::string& url) override;
    Task<HttpResponse> Post(const std::string& url, const HttpBytes& bytes, const HttpHeaderMap& headers) override;
    Task<HttpResponse> Put(const std::string& url, const HttpBytes& bytes, const HttpHeaderMap& headers) override;
    Task<HttpResponse> Put(const std::string& url, const std::string& text, const std::string& mediaType,
                           const HttpHeaderMap& headers) override;
    Task<HttpResponse> Send(HttpMethod method, const std::string& url, const HttpBytes& bytes,
                            const HttpHeaderMap& headers) override;
};

}  // namespace brinehold
