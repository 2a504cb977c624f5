#pragma once

#include <vector>

#include "platform/core/Errors.h"

namespace brinehold {

/// A fixed ring of readings in which each new one replaces the oldest.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(int length) : ringArray(length) {}

    /// Where `delta` steps from `number` end on a ring of `max` slots.
    static int Loop(int number, int delta, int max) { return ((number + delta) % max + max) % max; }

    void Add(T value) {
        ++TotalReadings;
        headIndex = Loop(headIndex, 1, Length());
        ringArray.at(headIndex) = value;
    }

    /// The `count` readings before the newest, oldest first. A slot that was never written reads as zero.
    std::vector<T> ReadBackFromIndex(int count) const {
        if (count < 0 || count > Length()) {
            throw ArgumentError("The ring does not hold that many readings");
        }
        std::vector<T> readings;
        for (int age = count; age > 0; --age) {
            readings.push_back(ringArray.at(Loop(headIndex, -age, Length())));
        }
        return readings;
    }

    void SetHead(int index) { headIndex = index; }

    int TotalReadings = 0;

private:
    int Length() const { return static_cast<int>(ringArray.size()); }

    std::vector<T> ringArray;
    int headIndex = 0;
};

}  // namespace brinehold
