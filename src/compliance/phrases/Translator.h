#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/device/Locale.h"

namespace brinehold {

NAMED_ENUM(SupportedLanguage, EN = 10, FR = 14, DE = 15, IT = 21, JP = 22, KR = 23, RU = 30, ES = 34, CH = 40,
           CH_TW = 41);

/// The legal dialogs' wording in one language, from `content/compliance/phrases/`. They do not use the game's
/// catalogue, because they must be understood in languages that the game does not speak.
class Translator {
public:
    explicit Translator(SupportedLanguage language);

    /// English until a language is chosen.
    static Ref<Translator> Instance();
    static void SwitchTranslation(SupportedLanguage language);
    /// A language without a table gives English.
    static void SwitchTranslationViaSystemLanguage(SystemLanguage systemLanguage);
    /// A name that is no system language changes nothing.
    static void SwitchTranslationViaSystemLanguageString(const std::string& systemLanguage);

    SupportedLanguage Language() const { return language; }
    bool NeedsCustomFont() const;
    /// A font family that has the language's script.
    std::optional<std::string> GetCustomFontAsset();
    /// Fills "{0}" and "{1}" when there are parameters. A missing key shows itself, in braces.
    std::string GetPhrase(const std::string& phraseKey, const std::vector<std::string>& parameters = {}) const;

private:
    SupportedLanguage language;
    std::map<std::string, std::string> phraseMap;
    std::optional<std::string> customFontAsset;
};

namespace SupportedLanguagePrototype {

/// Null for a value that is no member.
Ref<Translator> CreateTranslator(SupportedLanguage language);
std::vector<int> ToIntArray();

}  // namespace SupportedLanguagePrototype

}  // namespace brinehold
