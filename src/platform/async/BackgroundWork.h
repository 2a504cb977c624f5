#pragma once

#include <memory>

namespace brinehold {

/// Counts the work that is going on outside the frame loop, such as threads and network calls; reached as
/// `Slot<BackgroundWork>()`. A driver with a clock of its own lets that work end before it moves time on, and so
/// never races a time-out.
class BackgroundWork {
public:
    /// The work counts until the last copy of its ticket is reset or destroyed, on any thread, even after the
    /// application has ended. Post the result to the main thread first.
    using Ticket = std::shared_ptr<void>;

    BackgroundWork();

    [[nodiscard]] Ticket Begin();
    int Count() const;
    bool IsIdle() const;

    /// Blocks for at most `seconds` of the system's clock. Returns whether all work has ended.
    bool WaitUntilIdle(double seconds) const;

private:
    struct Counter;

    std::shared_ptr<Counter> counter;
};

}  // namespace brinehold
