/*
 * Wraps a callback for the base queue so that its caller can await the outcome, and finds or
 * creates the node that runs it.
 */
#include "server/queues/NkAsyncMessageQueue.h"

#include <exception>
#include <utility>

namespace brinehold {

NkAsyncMessageQueue::NkAsyncMessageQueue() : NkJobQueue(Slot<SharedBy<NkAsyncMessageQueue>>()) {}

Handle<NkAsyncMessageQueue> NkAsyncMessageQueue::Instance() {
    return FindOrCreateInstance<NkAsyncMessageQueue>("OrvoStorageAsyncMessages");
}

bool NkAsyncMessageQueue::Exists() {
    return static_cast<bool>(FindInstance<NkAsyncMessageQueue>());
}

Task<bool> NkAsyncMessageQueue::EnqueueAsync(Action<> action) {
    const TaskCompletionSource<bool> done;
    // The lambda keeps its own copy of `done`, which completes the same task that is returned
    // below.
    Enqueue([done, action = std::move(action)] {
        try {
            action();
            done.SetResult(true);
        } catch (const std::exception&) {
            done.SetException(std::current_exception());
        }
    });
    return done.GetTask();
}

}  // namespace brinehold
