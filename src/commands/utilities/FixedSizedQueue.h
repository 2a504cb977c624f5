#pragma once

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace brinehold {

/// Keeps the newest items up to a limit. Any thread may use it.
template <class T>
class FixedSizedQueue {
public:
    explicit FixedSizedQueue(int limit) : limit(limit) {}

    int Limit() const { return limit; }

    void Enqueue(T item) {
        const std::lock_guard lock(lockObject);
        items.push_back(std::move(item));
        while (!items.empty() && std::ssize(items) > limit) {
            items.pop_front();
        }
    }

    /// Oldest first.
    std::vector<T> ToArray() const {
        const std::lock_guard lock(lockObject);
        return {items.begin(), items.end()};
    }

private:
    const int limit;
    mutable std::mutex lockObject;
    std::deque<T> items;
};

}  // namespace brinehold
