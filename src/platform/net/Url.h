#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brinehold {

/// The pieces of an absolute address.
struct Url {
    using Query = std::vector<std::pair<std::string, std::string>>;

    /// Throws `FormatError`. The message leaves the address out, since a query may hold a token.
    static Url Parse(const std::string& text);
    /// "a=1&b=2", with names and values escaped.
    static std::string BuildQuery(const Query& query);
    /// The reverse of `BuildQuery`. Throws `FormatError` on a malformed escape.
    static Query ParseQuery(std::string_view text);

    bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
    bool IsLoopback() const;

    std::string scheme;
    std::string host;
    /// The scheme's usual port when the address names none.
    int port = 0;
    /// The path and the query, still escaped.
    std::string target;
};

}  // namespace brinehold
