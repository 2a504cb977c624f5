#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace brinehold {

/// A stretch of text that looks the same throughout, or one inline sprite.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string link;
    std::string sprite;
};

/// Splits marked-up text into runs. The tags are `<color=#RRGGBB>` (or a colour's name), `<size=40>`, `<size=120%>`,
/// `<b>`, `<i>`, `<u>` and `<link="id">`, each with its closing tag, and `<sprite=name>` and `<br>`.
/// Anything else in angle brackets is ordinary text. `fontSize` is what absolute sizes are measured against.
std::vector<TextRun> ParseMarkup(std::string_view markup, float fontSize);

/// The words of marked-up text as a reader sees them, without tags or sprites.
std::string StripMarkup(std::string_view markup);

}  // namespace brinehold
