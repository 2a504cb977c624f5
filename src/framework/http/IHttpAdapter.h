#pragma once

#include <string>

#include "framework/http/HttpData.h"

namespace brinehold {

namespace HttpAdapterConsts {
inline constexpr float DefaultRequestTimeout = 5;
}  // namespace HttpAdapterConsts

/// Turns one request into one call of its callback, in a later frame. Failures arrive there too, and nothing is
/// retried. Requests belong to the adapter, so keep it for as long as the answers are wanted.
class IHttpAdapter {
public:
    virtual ~IHttpAdapter() = default;

    virtual void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes = false,
                     bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) = 0;

    /// An empty text, unlike an empty list of bytes, is not sent and never calls back.
    virtual void Post(const std::string& url, const HttpBytes& payload, HttpResponseHandler callback,
                      bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) = 0;
    virtual void Post(const std::string& url, const std::string& payload, HttpResponseHandler callback,
                      bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) = 0;
    virtual void Put(const std::string& url, const HttpBytes& payload, HttpResponseHandler callback,
                     bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) = 0;
    virtual void Put(const std::string& url, const std::string& payload, HttpResponseHandler callback,
                     bool includeHttpHeadersInCallback = false, const HttpHeaderMap& headers = {}) = 0;
};

}  // namespace brinehold
