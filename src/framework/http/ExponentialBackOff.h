#pragma once

#include <algorithm>

#include "platform/core/Numbers.h"

namespace brinehold {

/// The growing pauses between retries, in milliseconds.
class ExponentialBackOff {
public:
    static constexpr int defaultInitialInterval = 500;
    static constexpr int defaultMaxInterval = 3'600'000;
    static constexpr float defaultMultiplier = 4;

    ExponentialBackOff() = default;
    ExponentialBackOff(int initialInterval, int maxInterval, float multiplier)
        : maxInterval(maxInterval), multiplier(multiplier), currentInterval(initialInterval) {}

    int Next() {
        const int interval = currentInterval;
        IncrementInterval();
        return interval;
    }

private:
    void IncrementInterval() {
        currentInterval = std::min(Numbers::FloorToInt(multiplier * static_cast<float>(currentInterval)), maxInterval);
    }

    int maxInterval = defaultMaxInterval;
    float multiplier = defaultMultiplier;
    int currentInterval = defaultInitialInterval;
};

}  // namespace brinehold
