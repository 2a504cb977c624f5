#include "framework/info/Language.h"

#include <algorithm>
#include <iterator>

namespace brinehold::LanguageExtensions {
namespace {

struct Row {
    Language language;
    SystemLanguage systemLanguage;
    const char* name;
};

constexpr Row English{Language::EN, SystemLanguage::English, "English"};
constexpr Row Others[] = {
    {Language::DE, SystemLanguage::German, "Deutsch"},
    {Language::ES, SystemLanguage::Spanish, "Español"},
    {Language::FR, SystemLanguage::French, "Français"},
    {Language::IT, SystemLanguage::Italian, "Italiano"},
    {Language::PT_BR, SystemLanguage::Portuguese, "Português (BR)"},
    {Language::RU, SystemLanguage::Russian, "русский язык"},
    {Language::TR, SystemLanguage::Turkish, "Türkçe"},
};

template <class T>
const Row& Find(T Row::*column, T value) {
    const Row* found = std::ranges::find(Others, value, column);
    return found == std::end(Others) ? English : *found;
}

}  // namespace

std::string GetName(Language language) {
    return Find(&Row::language, language).name;
}

Language ToLanguage(SystemLanguage systemLanguage) {
    return Find(&Row::systemLanguage, systemLanguage).language;
}

}  // namespace brinehold::LanguageExtensions
