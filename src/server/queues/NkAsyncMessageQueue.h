#pragma once

#include "platform/async/Task.h"
#include "server/queues/NkJobQueue.h"

namespace brinehold {

/// The message queue: it runs the handlers of socket events and the completion callbacks of storage calls.
class NkAsyncMessageQueue : public NkJobQueue {
public:
    NkAsyncMessageQueue();

    static Handle<NkAsyncMessageQueue> Instance();
    static bool Exists();

    /// True once the action has run. The task fails with whatever the action throws.
    Task<bool> EnqueueAsync(Action<> action);
};

}  // namespace brinehold
