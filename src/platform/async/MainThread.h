#pragma once

#include <memory>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// The way back to the main thread. Make one where the application is current and copy it to any thread; it stays
/// safe to use after the application has ended, when posts are simply dropped.
class MainThread {
public:
    MainThread();

    /// Runs `action` early in the next frame if `owner` still lives. Posts run in the order in which they were made.
    void Post(Owner owner, Action<> action) const;

    static bool HasPostedWork();
    static void RunPostedWork();

private:
    struct Inbox;
    struct InboxSlot;

    std::shared_ptr<Inbox> inbox;
};

}  // namespace brinehold
