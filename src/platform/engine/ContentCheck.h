#pragma once

#include <future>

namespace brinehold {

/// Reads the settings and every sprite sheet, template and JSON file, so that a malformed one stops the start with its
/// name instead of surfacing in the middle of play. The JSON files, most of the work, are read on a thread of their own
/// while the window opens.
class ContentCheck {
public:
    /// Reads the rest at once, on this thread, whose current application the other one shares.
    ContentCheck();

    /// Waits for the JSON files and throws what was wrong with the first malformed one.
    void Finish();

private:
    std::future<void> jsonFiles;
};

}  // namespace brinehold
