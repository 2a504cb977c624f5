#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

/// Looks up the player's wording for a term such as "General/Ok".
///
/// A language is a folder of content/text/ with any number of .txt files. Each line is `Category/Term = text`, where
/// `\n` breaks the line; a line that starts with `#` is a comment. What a language lacks is shown in English.
namespace brinehold::Localization {

inline constexpr std::string_view English = "en";

/// A term without a text is reported, once, and reads as its own name. The empty term reads as an empty text.
std::string Translate(std::string_view term);
bool HasTerm(std::string_view term);
/// Every term of the current language and of English, sorted.
std::vector<std::string> Terms();

void SetLanguage(std::string_view language);
Event<>& LanguageChanged();

/// Marks every translated text, so that a tester can tell them from texts that code writes. Switching it re-translates
/// every text at once.
void SetHighlighting(bool on);
bool IsHighlighting();

}  // namespace brinehold::Localization
