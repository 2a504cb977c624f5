/*
 * Keeps a mutex-guarded count of running work, which `Begin` raises, the end of a ticket lowers
 * and `WaitUntilIdle` sleeps on.
 */
#include "platform/async/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace brinehold {

struct BackgroundWork::Counter {
    void Add(int amount) {
        const std::lock_guard lock(mutex);
        count += amount;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

BackgroundWork::BackgroundWork() : counter(std::make_shared<Counter>()) {}

BackgroundWork::Ticket BackgroundWork::Begin() {
    counter->Add(1);
    // The deleter's own reference keeps the counter alive if the `BackgroundWork` goes first. It
    // frees nothing through the ticket's pointer; it only takes one off the count.
    return Ticket(counter.get(), [shared = counter](void*) { shared->Add(-1); });
}

int BackgroundWork::Count() const {
    const std::lock_guard lock(counter->mutex);
    return counter->count;
}

bool BackgroundWork::IsIdle() const {
    return Count() == 0;
}

bool BackgroundWork::WaitUntilIdle(double seconds) const {
    std::unique_lock lock(counter->mutex);
    return counter->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                     [this] { return counter->count == 0; });
}

}  // namespace brinehold
