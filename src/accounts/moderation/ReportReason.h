#pragma once

#include <string>

namespace brinehold {

/// A reason that a player can give for a report.
struct ReportReason {
    std::string id;
    std::string text;
    /// What the player adds in their own words.
    std::string userText;
};

}  // namespace brinehold
