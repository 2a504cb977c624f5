#pragma once

#include <cstddef>
#include <memory>

#include <curl/curl.h>

#include "platform/net/HttpMessages.h"

namespace brinehold {

/// One request as libcurl sees it, and the answer as it builds up. Only `Http` uses this.
class HttpTransfer {
public:
    /// Throws when the address or a header is malformed.
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Easy() const { return easy.get(); }
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

    void SetAddress();
    void SetBody();
    void SetHeaders();
    void SetLimits();
    void AddHeaderLine(const std::string& line);

    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

}  // namespace brinehold
