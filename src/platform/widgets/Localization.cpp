/*
 * Holds the texts of the current language in a slot and reads them from the text assets when a
 * lookup first needs them. SetLanguage only drops the loaded texts and raises the event; the next
 * lookup reads the files again. Strings already handed out do not change, so whoever shows one has
 * to translate it anew on the event, which highlighting raises too.
 */
#include "platform/widgets/Localization.h"

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Reports.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"

namespace brinehold::Localization {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

/// Returns what is wrong with the line, or nothing.
std::string ReadLine(std::string_view line, Texts& texts) {
    if (line.empty() || line.starts_with('#')) {
        return {};
    }
    // Only the first equals sign splits the line, so a text may contain more of them. Without one
    // the whole line becomes the term, and the check below must refuse it before the position is
    // used again.
    const size_t equals = line.find('=');
    const std::string term = Strings::Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || term.empty()) {
        return "expected \"Category/Term = text\"";
    }
    const std::string text = Strings::Replace(Strings::Trim(line.substr(equals + 1)), "\\n", "\n");
    // An entry that exists is left alone, so the first text wins, and repeating the same text is
    // no fault.
    if (texts.emplace(term, text).first->second != text) {
        return fmt::format("\"{}\" already has another text", term);
    }
    return {};
}

Texts ReadLanguage(std::string_view language) {
    Texts texts;
    for (const std::string& address : Assets::List(fmt::format("text/{}", language), ".txt")) {
        std::istringstream file(Assets::Read(address));
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            // Trimmed first, so that indented comments and lines of blanks are passed over. They
            // still count in the reported line number.
            if (const std::string fault = ReadLine(Strings::Trim(line), texts); !fault.empty()) {
                Reports::File({ReportKind::Content, "Bad text file", fmt::format("{}:{}: {}", address, number, fault)});
            }
        }
    }
    return texts;
}

struct Catalogue {
    const Texts& Current() {
        if (!texts) {
            texts = ReadLanguage(language);
            if (language != English) {
                // Merging adds only the terms that are absent, so the chosen language goes before
                // English.
                texts->merge(ReadLanguage(English));
            }
        }
        return *texts;
    }

    std::string language{English};
    std::optional<Texts> texts;
    std::set<std::string, std::less<>> reportedTerms;
    Event<> languageChanged;
    bool highlighting = false;
};

}  // namespace

std::string Translate(std::string_view term) {
    if (term.empty()) {
        return {};
    }
    Catalogue& catalogue = Slot<Catalogue>();
    const Texts& texts = catalogue.Current();
    if (const auto found = texts.find(term); found != texts.end()) {
        return catalogue.highlighting ? "[" + found->second + "]" : found->second;
    }
    // The set outlives a change of language, so a term reported once stays quiet in the next
    // language.
    if (catalogue.reportedTerms.emplace(term).second) {
        Reports::File({ReportKind::Content, "Missing term", fmt::format("\"{}\" has no text", term)});
    }
    return std::string(term);
}

bool HasTerm(std::string_view term) {
    return Slot<Catalogue>().Current().contains(term);
}

std::vector<std::string> Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, text] : Slot<Catalogue>().Current()) {
        terms.push_back(term);
    }
    return terms;
}

void SetLanguage(std::string_view language) {
    Catalogue& catalogue = Slot<Catalogue>();
    if (catalogue.language == language) {
        return;
    }
    catalogue.language = language;
    // The old texts must go before the event is raised, or listeners that translate at once would
    // get the former language.
    catalogue.texts.reset();
    catalogue.languageChanged.Raise();
}

Event<>& LanguageChanged() {
    return Slot<Catalogue>().languageChanged;
}

void SetHighlighting(bool on) {
    Catalogue& catalogue = Slot<Catalogue>();
    if (catalogue.highlighting == on) {
        return;
    }
    catalogue.highlighting = on;
    catalogue.languageChanged.Raise();
}

bool IsHighlighting() {
    return Slot<Catalogue>().highlighting;
}

}  // namespace brinehold::Localization
