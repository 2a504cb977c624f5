/*
 * Reads the memory size, a rough processor figure and the language code from the facts that the
 * platform reports about the device.
 */
#include <array>

#include "commands/utilities/GameUtils.h"
#include "platform/device/Device.h"

namespace brinehold {

namespace {

// Both Chinese scripts share one code. A language without a row here falls through to "all" in
// `GetLanguageCode`, so supporting another one takes just a new row.
constexpr auto LanguageCodes = std::to_array<std::pair<SystemLanguage, const char*>>({
    {SystemLanguage::Arabic, "ar"},
    {SystemLanguage::ChineseSimplified, "zh"},
    {SystemLanguage::ChineseTraditional, "zh"},
    {SystemLanguage::Danish, "da"},
    {SystemLanguage::Dutch, "nl"},
    {SystemLanguage::English, "en"},
    {SystemLanguage::Finnish, "fi"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Indonesian, "id"},
    {SystemLanguage::Italian, "it"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Norwegian, "no"},
    {SystemLanguage::Polish, "pl"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Swedish, "sv"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::Turkish, "tr"},
});

}  // namespace

int GameUtils::GetSystemMemory() {
    return Device::Facts().systemMemoryMegabytes;
}

int GameUtils::GetProcessorRatio() {
    // Eight processors at 2000 megahertz give 16000. It is a figure for comparing devices, not a
    // measured speed.
    return Device::Facts().processorCount * Device::Facts().processorMegahertz;
}

std::string GameUtils::GetLanguageCode() {
    const SystemLanguage deviceLanguage = Device::Facts().locale.Language();
    // A plain scan is enough for so short a table, and the first match wins.
    for (const auto& [language, code] : LanguageCodes) {
        if (language == deviceLanguage) {
            return code;
        }
    }
    return "all";
}

}  // namespace brinehold
