#pragma once

#include <optional>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace brinehold {

struct ApplicationConfig;

/// Follows the finger that is making a gesture, and tells what it is doing. Both gesture services share one, in a slot.
struct TouchStats {
    static constexpr int NoFinger = -1;

    /// Needs at least one touch.
    void UpdateTouchStats();
    void ResetTouchStats();
    Vector2 GetTouchPos() const { return touchPos + touchPosOffset; }

    bool HasTouchedDown() const;
    bool HasTauchedUp() const;
    bool IsPinching() const;
    bool IsPerformingDrag() const;
    bool IsHolding() const;
    /// Ask once for each lift: a lift that does not complete a double touch is remembered as the start of one.
    bool HasDoubleTouched();
    void CheckDoubleTouchElapseTime();

    int firstFingerId = NoFinger;
    /// The real time of the last lift that may begin a double touch.
    std::optional<double> tapUpTime;
    float holdTime = 0;
    Vector2 touchPos;
    /// Leads from the followed finger to the first touch, once these are no longer the same.
    Vector2 touchPosOffset;
    Vector2 tapDownPosition;
    Ref<ApplicationConfig> appConfig;
};

}  // namespace brinehold
