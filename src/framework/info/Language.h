#pragma once

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/device/Locale.h"

namespace brinehold {

/// The languages that the framework has a name for.
NAMED_ENUM(Language, None = 0, DE = 1, EN = 2, ES = 3, FR = 4, IT = 5, PT_BR = 6, RU = 7, TR = 8);

/// Both fall back to English.
namespace LanguageExtensions {

/// The language's name in that language.
std::string GetName(Language language);
Language ToLanguage(SystemLanguage systemLanguage);

}  // namespace LanguageExtensions
}  // namespace brinehold
