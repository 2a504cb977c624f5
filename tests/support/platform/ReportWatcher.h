#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"

namespace brinehold {

/// Collects the log and the error reports of the applications that it watches.
/// When it goes, every report that nobody took fails the running test.
class ReportWatcher : public LifetimeOwner {
public:
    ~ReportWatcher() override;

    /// Starts watching the current application, which must end before this watcher does.
    void Watch();

    /// Takes the reports whose "name: message" contains `text`, and says how many there were.
    int Take(std::string_view text);
    std::vector<std::string> TakeAll();
    /// Whether a log line so far contains `text`.
    bool Logged(std::string_view text) const;

private:
    mutable std::mutex collecting;
    std::vector<std::string> reports;
    std::vector<std::string> log;
};

}  // namespace brinehold
