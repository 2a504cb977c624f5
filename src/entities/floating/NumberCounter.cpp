#include "entities/floating/NumberCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(NumberCounter);

void NumberCounter::OnLoaded() {
    text = GetScript<Text>();
}

void NumberCounter::SetValue(int newValue) {
    // Stopping the count would leave the label short of this very number.
    if (newValue == value) {
        return;
    }
    counting.Stop();
    // The count goes on while the label is hidden, so that it never comes back with a stale number.
    counting = brinehold::StartRoutine(this, Count(value, newValue));
    value = newValue;
}

Routine NumberCounter::Count(int from, int to) {
    const double distance = std::abs(static_cast<double>(to) - from);
    const std::int64_t step = Numbers::CeilToInt(distance / (Duration * static_cast<float>(CountFPS)));
    std::int64_t shown = from;
    while (shown != to) {
        shown += std::clamp(to - shown, -step, step);
        text->SetText(ToText(shown, *NumberFormat));
        co_await WaitSeconds(1.0 / CountFPS);
    }
}

}  // namespace brinehold
