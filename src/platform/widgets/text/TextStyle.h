#pragma once

#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/widgets/layout/Align.h"

namespace brinehold {

/// Everything that decides where the letters of a text go. Sizes are in canvas units.
struct TextShape {
    std::string font = "Quicksand";
    float size = 32;
    bool bold = true;
    /// Off for anything that a player wrote: tags then show as typed.
    bool markup = true;
    Align align = Align::Center;
    /// With a limit, text that does not fit in that many lines ends in an ellipsis.
    int maxLines = 0;

    auto operator<=>(const TextShape&) const = default;
};

/// How the letters are coloured.
struct TextPaint {
    Color color{1, 1, 1, 1};
    /// The colour that each line fades to at its foot.
    std::optional<Color> gradient;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far a copy of the outline drops below the letters.
    float shadow = 0;

    bool operator==(const TextPaint&) const = default;
};

}  // namespace brinehold
