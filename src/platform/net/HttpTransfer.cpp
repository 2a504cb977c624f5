#include "platform/net/HttpTransfer.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/net/Url.h"

namespace brinehold {
namespace {

constexpr std::size_t MaxBodySize = 64 << 20;
constexpr long MaxRedirects = 8;
constexpr long ConnectSeconds = 30;
constexpr long SilentSeconds = 120;
constexpr int FirstErrorStatus = 400;

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string_view::npos ? "" : std::string(text.substr(first, last - first + 1));
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest toSend) : request(std::move(toSend)) {
    SetAddress();
    SetBody();
    SetHeaders();
    SetLimits();
    curl_easy_setopt(Easy(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy(), CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(Easy(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(Easy(), CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(Easy(), CURLOPT_HEADERDATA, this);
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response.outcome = result == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::ConnectionFailed;
        response.error = curl_easy_strerror(result);
    } else if (status >= FirstErrorStatus) {
        response.outcome = HttpOutcome::ErrorStatus;
        response.error = response.statusLine;
    } else {
        response.outcome = HttpOutcome::Success;
    }
    return std::move(response);
}

std::size_t HttpTransfer::ReceiveBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<HttpTransfer*>(transfer)->response.body;
    if (body.size() + count > MaxBodySize) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    return count;
}

std::size_t HttpTransfer::ReceiveHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    HttpResponse& response = static_cast<HttpTransfer*>(transfer)->response;
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) {
        // After a redirect only the last answer counts.
        response.statusLine = Trimmed(line);
        response.headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return count;
}

void HttpTransfer::SetAddress() {
    const Url url = Url::Parse(request.url);
    curl_easy_setopt(Easy(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(Easy(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Easy(), CURLOPT_REDIR_PROTOCOLS_STR, url.IsSecure() ? "https" : "http,https");
    curl_easy_setopt(Easy(), CURLOPT_FOLLOWLOCATION, 1L);
    if (url.IsLoopback()) {
        // A proxy named by the environment could not reach this machine.
        curl_easy_setopt(Easy(), CURLOPT_PROXY, "");
    }
}

void HttpTransfer::SetBody() {
    if (request.method == "GET") {
        return;
    }
    // libcurl silently repeats a request whose reused connection died, which could deliver a change twice.
    curl_easy_setopt(Easy(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(Easy(), CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(Easy(), CURLOPT_POSTFIELDS, request.body.data());
    if (request.method != "POST") {
        curl_easy_setopt(Easy(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (!FindHeader(request.headers, "Content-Type")) {
        AddHeaderLine("Content-Type: application/octet-stream");
    }
    AddHeaderLine("Expect:");
}

void HttpTransfer::SetHeaders() {
    for (const auto& [name, value] : request.headers) {
        // "Name;" is libcurl's way to send an empty value.
        AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }
    curl_easy_setopt(Easy(), CURLOPT_HTTPHEADER, headerLines.get());
}

void HttpTransfer::SetLimits() {
    curl_easy_setopt(Easy(), CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
    curl_easy_setopt(Easy(), CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(Easy(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(Easy(), CURLOPT_LOW_SPEED_TIME, SilentSeconds);
    curl_easy_setopt(Easy(), CURLOPT_MAXREDIRS, MaxRedirects);
}

void HttpTransfer::AddHeaderLine(const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("A request header holds a line break");
    }
    headerLines.reset(curl_slist_append(headerLines.release(), line.c_str()));
}

}  // namespace brinehold
