/*
 * Finds the player's language from the environment variables of the system. `FromEnvironment`
 * picks a name, `Parse` splits it into codes, and `Language` maps these to a `SystemLanguage`.
 */
#include "platform/device/Locale.h"

#include <cstdlib>
#include <utility>

namespace brinehold {
namespace {

using enum SystemLanguage;

// The empty code stands for no choice. Chinese is absent because its script depends on the
// country, which `Language` settles first.
constexpr std::pair<std::string_view, SystemLanguage> LanguageCodes[] = {
    {"", English},      {"ar", Arabic},  {"cs", Czech},      {"da", Danish},     {"de", German},    {"el", Greek},
    {"en", English},    {"es", Spanish}, {"fi", Finnish},    {"fr", French},     {"he", Hebrew},    {"hu", Hungarian},
    {"id", Indonesian}, {"it", Italian}, {"ja", Japanese},   {"ko", Korean},     {"nb", Norwegian}, {"nl", Dutch},
    {"nn", Norwegian},  {"pl", Polish},  {"pt", Portuguese}, {"ro", Romanian},   {"ru", Russian},   {"sv", Swedish},
    {"th", Thai},       {"tr", Turkish}, {"uk", Ukrainian},  {"vi", Vietnamese},
};

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // Cut before the comparison, so that "C.UTF-8" counts as "C" too.
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") {
        return {};
    }
    const std::size_t separator = name.find('_');
    return {std::string(name.substr(0, separator)),
            std::string(separator == std::string_view::npos ? "" : name.substr(separator + 1))};
}

Locale Locale::FromEnvironment() {
    // The first variable that is not empty decides, so `LC_ALL=C` chooses nothing even when `LANG`
    // names a language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name) {
            return Parse(name);
        }
    }
    return {};
}

SystemLanguage Locale::Language() const {
    if (languageCode == "zh") {
        return countryCode == "TW" || countryCode == "HK" ? ChineseTraditional : ChineseSimplified;
    }
    for (const auto& [code, language] : LanguageCodes) {
        if (code == languageCode) {
            return language;
        }
    }
    return Unknown;
}

}  // namespace brinehold
