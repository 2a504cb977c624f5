/*
 * Splits addresses with libcurl's parser, and turns query strings into name and value pairs and
 * back. `Parse` settles the port and joins path and query into one target, and `IsLoopback` judges
 * the host by its text, without a lookup.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/device/Encoding.h"

namespace brinehold {
namespace {

constexpr int PlainPort = 80;
constexpr int SecurePort = 443;

// A piece the address lacks leaves `text` null and comes back empty, so callers cannot tell
// missing from empty.
std::string Piece(CURLU* parsed, CURLUPart piece) {
    char* text = nullptr;
    curl_url_get(parsed, piece, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
    return text ? text : "";
}

}  // namespace

Url Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // The flag admits schemes that this libcurl cannot transfer, which may include ws and wss.
    if (const CURLUcode error = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME)) {
        throw FormatError(fmt::format("Malformed address: {}", curl_url_strerror(error)));
    }
    Url url{.scheme = Piece(parsed.get(), CURLUPART_SCHEME),
            .host = Piece(parsed.get(), CURLUPART_HOST),
            .target = Piece(parsed.get(), CURLUPART_PATH)};
    const std::string port = Piece(parsed.get(), CURLUPART_PORT);
    const int usualPort = url.IsSecure() ? SecurePort : PlainPort;
    url.port = port.empty() ? usualPort : std::stoi(port);
    if (const std::string query = Piece(parsed.get(), CURLUPART_QUERY); !query.empty()) {
        url.target += "?" + query;
    }
    return url;
}

std::string Url::BuildQuery(const Query& query) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : query) {
        entries.push_back(Encoding::PercentEncode(name) + "=" + Encoding::PercentEncode(value));
    }
    return fmt::to_string(fmt::join(entries, "&"));
}

Url::Query Url::ParseQuery(std::string_view text) {
    Query query;
    while (!text.empty()) {
        const std::string_view entry = text.substr(0, text.find('&'));
        // The entry goes together with its '&'. The last entry has none, so the count is capped.
        // "a=1&b" gives a with "1", then b with an empty value, while "=1" is dropped for want of
        // a name.
        text.remove_prefix(std::min(entry.size() + 1, text.size()));
        const std::string_view name = entry.substr(0, entry.find('='));
        const std::string_view value = entry.substr(std::min(name.size() + 1, entry.size()));
        if (!name.empty()) {
            query.emplace_back(Encoding::PercentDecode(name), Encoding::PercentDecode(value));
        }
    }
    return query;
}

bool Url::IsLoopback() const {
    in_addr address{};
    const bool numeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    // The numeric test keeps a name such as "127.example.com" from passing as loopback. libcurl
    // leaves IPv6 hosts in their brackets.
    return numeric ? host.starts_with("127.") : host == "localhost" || host == "[::1]";
}

}  // namespace brinehold
