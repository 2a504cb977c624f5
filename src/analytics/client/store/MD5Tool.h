#pragma once

#include <string>
#include <string_view>

namespace brinehold::analytics::MD5Tool {

/// The digest in upper-case hexadecimal. Each UTF-16 unit outside ASCII counts as "?".
std::string CalculateMD5Hash(std::string_view input);

}  // namespace brinehold::analytics::MD5Tool
