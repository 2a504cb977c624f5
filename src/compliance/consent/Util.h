#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brinehold::compliance::Util {

/// Where the GDPR applies.
inline constexpr std::array<std::string_view, 32> EEACountries{
    "BE", "BG", "CZ", "DK", "DE", "EE", "IE", "GR", "ES", "FR", "HR", "IT", "CY", "LV", "LT", "LU",
    "HU", "MT", "NL", "AT", "PL", "PT", "RO", "SI", "SK", "FI", "SE", "GB", "IS", "LI", "NO", "CH"};

/// Takes a locale such as "de_DE", by default the device's. Throws `ArgumentError` for an empty one.
bool IsEEAUser(const std::optional<std::string>& currentLocale = {});
/// A switch of the consent service's context; off when it is absent.
bool ContextFlag(const std::string& key);

}  // namespace brinehold::compliance::Util
