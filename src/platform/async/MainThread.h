#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The way back to the main thread. Make one on the main thread and copy it to any thread; it stays safe to use
/// after the application has ended, when posts are simply dropped.
class MainThread {
public:
    MainThread();

    /// Runs `action` early in a later frame if `owner` still lives: the next one, or the one after when this way back
    /// was made in the frame that is running. Posts through one way back (and its copies) run in the order in which
    /// they were made, and those of different ways back in the order in which the ways back were made. So work that
    /// ends on other threads comes back in the same frames and the same order in every run, whichever thread won.
    void Post(Owner owner, Action<> action) const;

    static void RunPostedWork();

private:
    struct Inbox;
    struct InboxSlot;

    std::shared_ptr<Inbox> inbox;
    std::uint64_t sender;
    int madeInFrame;
};

}  // namespace brinehold
