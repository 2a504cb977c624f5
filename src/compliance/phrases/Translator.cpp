/*
 * Keeps one current translator in a shared slot and answers phrase lookups from a table read whole
 * when that translator is built. A switch by system language goes from name to SystemLanguage to a
 * row of Languages, and ends in SwitchTranslation. That puts a new Translator in the slot instead
 * of altering the old one, so a translator's language, phrases and cached font belong together.
 * Phrase tables and font lists share one text format and one reader.
 */
#include "compliance/phrases/Translator.h"

#include <algorithm>
#include <array>

#include "framework/logging/Logger.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"

namespace brinehold {

namespace {

struct LanguageRow {
    SupportedLanguage language;
    SystemLanguage systemLanguage;
    bool needsCustomFont;
};

// A system language without a row here falls back to English. The row order is also the order of
// ToIntArray.
constexpr std::array<LanguageRow, 10> Languages{{
    {SupportedLanguage::EN, SystemLanguage::English, false},
    {SupportedLanguage::FR, SystemLanguage::French, false},
    {SupportedLanguage::DE, SystemLanguage::German, false},
    {SupportedLanguage::IT, SystemLanguage::Italian, false},
    {SupportedLanguage::JP, SystemLanguage::Japanese, true},
    {SupportedLanguage::KR, SystemLanguage::Korean, true},
    {SupportedLanguage::RU, SystemLanguage::Russian, true},
    {SupportedLanguage::ES, SystemLanguage::Spanish, false},
    {SupportedLanguage::CH, SystemLanguage::ChineseSimplified, true},
    {SupportedLanguage::CH_TW, SystemLanguage::ChineseTraditional, true},
}};

/// A game's own choice of fonts comes before the standard one.
constexpr std::array FontAssets{"ComplianceAssets/ComplianceCustomFontAsset_Spec.txt",
                                "compliance/ComplianceCustomFontAsset.txt"};

// The type that picks the slot. Its reference is null until the first Instance or switch.
struct CurrentTranslator {
    Ref<Translator> instance;
};

/// Reads lines of `Key = text`, in which \n breaks a line.
std::map<std::string, std::string> ReadTable(const std::string& address) {
    std::map<std::string, std::string> table;
    for (const std::string& line : Strings::Split(Assets::Read(address), '\n')) {
        // The # must be the line's first character, as the line is not trimmed before this test.
        if (Strings::IsBlank(line) || line.starts_with('#')) {
            continue;
        }
        // The first equals sign divides the line, so the text may hold more of them: "A = x=y"
        // gives the key "A" and the text "x=y".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw ContentError(Format("{0}: expected 'Key = text', found '{1}'", address, line));
        }
        // A repeated key keeps its last text. Trimming comes before the replacement, so a \n
        // written at either end of the text survives as a line break.
        table[Strings::Trim(line.substr(0, equals))] =
            Strings::Replace(Strings::Trim(line.substr(equals + 1)), "\\n", "\n");
    }
    return table;
}

// Empty both when there is no such asset and when its table has no row for the language, so the
// caller can try the next address in either case.
std::optional<std::string> ReadFont(const std::string& address, SupportedLanguage language) {
    if (!Assets::Exists(address)) {
        return std::nullopt;
    }
    const std::map<std::string, std::string> fonts = ReadTable(address);
    const auto found = fonts.find(EnumName(language));
    return found == fonts.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

Translator::Translator(SupportedLanguage language)
    : language(language), phraseMap(ReadTable(Format("compliance/phrases/{0}.txt", language))) {}

Ref<Translator> Translator::Instance() {
    Ref<Translator>& instance = Slot<CurrentTranslator>().instance;
    if (!instance) {
        instance = MakeRef<Translator>(SupportedLanguage::EN);
    }
    return instance;
}

void Translator::SwitchTranslation(SupportedLanguage language) {
    Ref<Translator>& instance = Slot<CurrentTranslator>().instance;
    // Staying with the same language keeps the translator and its cached font, and reads no table
    // again.
    if (instance && instance->Language() == language) {
        return;
    }
    // The slot changes only once the new table has been read; if reading throws, the former
    // translator stays. A value that is no member empties the slot, and the next Instance builds
    // English.
    instance = SupportedLanguagePrototype::CreateTranslator(language);
    Logger::Factory::Create("Orvanto.Framework.Services.Translator")->Debug("Switching to language: {0}", language);
}

void Translator::SwitchTranslationViaSystemLanguage(SystemLanguage systemLanguage) {
    SwitchTranslationViaSystemLanguageString(EnumName(systemLanguage));
}

void Translator::SwitchTranslationViaSystemLanguageString(const std::string& systemLanguage) {
    for (const SystemLanguage known : EnumValues<SystemLanguage>()) {
        if (EnumName(known) == systemLanguage) {
            const auto row = std::ranges::find(Languages, known, &LanguageRow::systemLanguage);
            SwitchTranslation(row == Languages.end() ? SupportedLanguage::EN : row->language);
        }
    }
}

bool Translator::NeedsCustomFont() const {
    return std::ranges::any_of(
        Languages, [this](const LanguageRow& row) { return row.language == language && row.needsCustomFont; });
}

std::optional<std::string> Translator::GetCustomFontAsset() {
    for (const char* address : FontAssets) {
        // The first address that yields a font wins and is kept for later calls. If none does,
        // nothing is remembered and the next call looks again.
        if (!customFontAsset) {
            customFontAsset = ReadFont(address, language);
        }
    }
    return customFontAsset;
}

std::string Translator::GetPhrase(const std::string& phraseKey, const std::vector<std::string>& parameters) const {
    const auto found = phraseMap.find(phraseKey);
    if (found != phraseMap.end()) {
        // Without parameters the text skips formatting, so braces in it are shown as written.
        return parameters.empty() ? found->second : FormatList(found->second, parameters);
    }
    if (parameters.empty()) {
        return "{" + phraseKey + "}";
    }
    // The key K with the parameters 1 and 2 gives "{K with ARGS: [ 1, 2 ]}".
    return "{" + phraseKey + " with ARGS: [ " + Strings::Join(", ", parameters) + " ]}";
}

Ref<Translator> SupportedLanguagePrototype::CreateTranslator(SupportedLanguage language) {
    return IsDefinedEnum(language) ? MakeRef<Translator>(language) : nullptr;
}

std::vector<int> SupportedLanguagePrototype::ToIntArray() {
    return Lists::Select(Languages, [](const LanguageRow& row) { return static_cast<int>(row.language); });
}

}  // namespace brinehold
