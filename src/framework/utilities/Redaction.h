#pragma once

#include <string>
#include <string_view>

/// Keeps account and log-in tokens out of logs and reports. A token is whatever goes by a name with "token" in it.
namespace brinehold::Redaction {

/// The value, or a stand-in when the name is that of a token.
std::string OfValue(std::string_view name, std::string value);
/// A request or response body with the value of every such member left out.
std::string OfBody(std::string_view body);

}  // namespace brinehold::Redaction
