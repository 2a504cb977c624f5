#pragma once

#include <memory>

#include "platform/core/Event.h"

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

    /// Some work starts on the far side, such as a message that a server pushes unasked, and nobody here can take a
    /// ticket for it. `Probe`, on the main thread, has whatever may hear such work take tickets until what is already
    /// on its way has arrived; its listeners join `probing`.
    void Probe() const { probing.Raise(); }
    Event<> probing;

private:
    struct Counter;

    std::shared_ptr<Counter> counter;
};

}  // namespace brinehold
