#pragma once

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace brinehold {

/// A first-in, first-out queue that any number of threads may share. Each operation is atomic, but a sequence such as
/// `Count` and then `Dequeue` is not. Nothing waits for an item: taking one from an empty queue throws.
template <class T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;

    static ConcurrentQueue InitFromArray(const std::vector<T>& initValues) { return ConcurrentQueue(initValues); }

    int Count() const {
        const std::lock_guard lock(syncLock);
        return static_cast<int>(queue.size());
    }

    T Peek() const {
        const std::lock_guard lock(syncLock);
        RequireItem();
        return queue.front();
    }

    void Enqueue(T item) {
        const std::lock_guard lock(syncLock);
        queue.push_back(std::move(item));
    }

    T Dequeue() {
        const std::lock_guard lock(syncLock);
        RequireItem();
        T head = std::move(queue.front());
        queue.pop_front();
        return head;
    }

    void Clear() {
        const std::lock_guard lock(syncLock);
        queue.clear();
    }

    std::vector<T> ToArray() const {
        const std::lock_guard lock(syncLock);
        return {queue.begin(), queue.end()};
    }

private:
    explicit ConcurrentQueue(const std::vector<T>& items) : queue(items.begin(), items.end()) {}

    void RequireItem() const {
        if (queue.empty()) {
            throw InvalidOperationError("The queue is empty");
        }
    }

    mutable std::mutex syncLock;
    std::deque<T> queue;
};

}  // namespace brinehold
