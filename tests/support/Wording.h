#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Strings.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Widgets.h"
#include "support/platform/driver/Driver.h"

namespace brinehold {

/// Whether a shown text that wraps keeps at least two words on its last line: a word left alone below the rest of
/// its phrase reads as a fault of the plate.
inline testing::AssertionResult KeepsNoWordAlone(const Driver& player, const std::string& shown) {
    const std::vector<std::string> lines = player.LinesOf(Target::Text(shown));
    if (lines.size() <= 1 || Strings::Trim(lines.back()).find(' ') != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "\"" << shown << "\" takes " << lines.size() << " lines, the last \""
                                       << lines.back() << "\" alone";
}

/// The first word of an open panel that a floating text, shown on the layer `floating`, is drawn over now, with what
/// it says: "\"+1 Gun slots\" over \"On the Rock\""; empty while none is.
inline std::string FloatingWordsOverPanelWords(const Node& floating, const Node& panels) {
    const std::vector<VisibleWidget> shown = Widgets::Visible();
    for (const VisibleWidget& flying : shown) {
        if (flying.text.empty() || !flying.node->IsChildOf(floating)) {
            continue;
        }
        for (const VisibleWidget& word : shown) {
            if (!word.text.empty() && word.node->IsChildOf(panels) && word.rect.Overlaps(flying.rect)) {
                return "\"" + flying.text + "\" over \"" + word.text + "\"";
            }
        }
    }
    return "";
}

}  // namespace brinehold
