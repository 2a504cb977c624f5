#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Strings.h"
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

}  // namespace brinehold
