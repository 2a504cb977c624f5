#pragma once

#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

namespace brinehold {

NAMED_ENUM(SystemLanguage, Unknown, Arabic, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English,
           Finnish, French, German, Greek, Hebrew, Hungarian, Indonesian, Italian, Japanese, Korean, Norwegian, Polish,
           Portuguese, Romanian, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese);

/// The language and country that the player has chosen for their system.
struct Locale {
    /// Reads a name such as "fr_CA.UTF-8". "C" and "POSIX" choose nothing.
    static Locale Parse(std::string_view name);
    static Locale FromEnvironment();

    /// English when nothing is chosen.
    SystemLanguage Language() const;

    /// Such as "fr"; empty when nothing is chosen.
    std::string languageCode;
    /// Such as "CA"; may be empty.
    std::string countryCode;
};

}  // namespace brinehold
