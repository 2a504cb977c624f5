/*
 * Splits text with tags in angle brackets into runs that each have a single look. ParseMarkup cuts
 * the text at the brackets and feeds a RunBuilder, which gathers plain text and keeps a list of
 * open tags. Whenever that list is about to change, the text gathered so far becomes a run with
 * the old look. Whatever does not parse as a tag stays in the text as it was written.
 */
#include "platform/widgets/text/Markup.h"

#include <algorithm>
#include <charconv>

namespace brinehold {
namespace {

// Text can come from a server, so its tags must not be able to ask for an enormous picture.
constexpr float SmallestScale = 0.1f;
constexpr float LargestScale = 8;

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A percentage is a share of the normal size and a plain number is a size in the units of the
// font: at font size 24, "50%" gives 0.5 and "48" gives 2. The whole text must be an integer, so
// "12px" and "1.5" are refused, while "9999%" is held at 8.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    if (percent) {
        value.remove_suffix(1);
    }
    int number = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return std::clamp(static_cast<float>(number) / (percent ? 100 : fontSize), SmallestScale, LargestScale);
}

/// Collects runs while tracking the open tags. Tags need not close in the order in which they opened.
class RunBuilder {
public:
    explicit RunBuilder(float fontSize) : fontSize(fontSize) {}

    void Append(std::string_view text) { pending += text; }

    /// Returns false for something that is not a tag after all.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        // Only the first equals sign splits the tag, so a link may contain more of them.
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return OpenSwitch(tag);
        }
        return OpenValue(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs);
    }

private:
    // The views point into the markup passed to ParseMarkup, which outlives the builder.
    struct OpenTag {
        std::string_view name;
        std::string_view link{};
        Color color{};
        float scale = 1;
    };

    static bool IsSwitch(std::string_view name) { return name == "b" || name == "i" || name == "u"; }

    bool OpenSwitch(std::string_view name) {
        if (name == "br") {
            // A line break is plain text to the builder and does not start a new run.
            pending += '\n';
            return true;
        }
        return IsSwitch(name) && Open({.name = name});
    }

    bool OpenValue(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = Color::TryParse(value);
            return color && Open({.name = name, .color = *color});
        }
        if (name == "size") {
            const std::optional<float> scale = ParseScale(value, fontSize);
            return scale && Open({.name = name, .scale = *scale});
        }
        if (name == "link") {
            return Open({.name = name, .link = value});
        }
        if (name == "sprite" && !value.empty()) {
            // Text gathered before the picture must become a run first, or it would end up behind
            // it. The picture gets a run of its own with the current look.
            Flush();
            runs.push_back(CurrentLook());
            runs.back().sprite = value;
            return true;
        }
        return false;
    }

    bool Open(const OpenTag& tag) {
        Flush();
        open.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // An unknown closing tag stays visible as text. A known one that was never opened is
        // dropped, since the result is still true.
        if (!IsSwitch(name) && name != "color" && name != "size" && name != "link") {
            return false;
        }
        Flush();
        // Searches from the newest tag, so the innermost of that name closes: in
        // "<b><i>x</b>y</i>", y is still italic but no longer bold.
        const auto last = std::find_if(open.rbegin(), open.rend(), [&](const auto& tag) { return tag.name == name; });
        if (last != open.rend()) {
            // A reverse iterator's base lies one element further on, so it is advanced first to
            // make the base point at the tag that was found.
            open.erase(std::next(last).base());
        }
        return true;
    }

    // Goes from the oldest tag to the newest, so the innermost colour, size or link wins. Sizes do
    // not multiply: 50% inside 200% gives 0.5. Once the inner tag closes, the outer value applies
    // again.
    TextRun CurrentLook() const {
        TextRun run;
        for (const OpenTag& tag : open) {
            run.bold |= tag.name == "b";
            run.italic |= tag.name == "i";
            run.underline |= tag.name == "u";
            if (tag.name == "color") {
                run.color = tag.color;
            } else if (tag.name == "size") {
                run.scale = tag.scale;
            } else if (tag.name == "link") {
                run.link = tag.link;
            }
        }
        return run;
    }

    // Must run before the list of open tags changes. Without pending text it adds nothing, so tags
    // in a row leave no empty runs.
    void Flush() {
        if (pending.empty()) {
            return;
        }
        runs.push_back(CurrentLook());
        // The new run has no text yet, so the swap also empties "pending" for the next one.
        runs.back().text.swap(pending);
    }

    float fontSize;
    std::string pending;
    std::vector<OpenTag> open;
    std::vector<TextRun> runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, float fontSize) {
    RunBuilder builder(fontSize);
    while (!markup.empty()) {
        const size_t start = markup.find('<');
        builder.Append(markup.substr(0, start));
        if (start == std::string_view::npos) {
            break;
        }
        markup.remove_prefix(start + 1);
        const size_t end = markup.find_first_of("<>");
        // A second "<" before any ">" means that the first was plain text. In "a < b <b>c</b>" the
        // first bracket is kept as a character and the scan goes on right behind it, so the real
        // tag is still found.
        if (end != std::string_view::npos && markup.at(end) == '>' && builder.Apply(markup.substr(0, end))) {
            markup.remove_prefix(end + 1);
        } else {
            builder.Append("<");
        }
    }
    return builder.Finish();
}

// Line breaks survive as newlines, while pictures add nothing because their runs carry no text.
// The font size of 1 only serves as a divisor, as scales are not used here.
std::string StripMarkup(std::string_view markup) {
    std::string words;
    for (const TextRun& run : ParseMarkup(markup, 1)) {
        words += run.text;
    }
    return words;
}

}  // namespace brinehold
