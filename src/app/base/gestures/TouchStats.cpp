/*
 * Answers what the fingers are doing from the current touches, the stored positions and times, and
 * the limits in `appConfig`. `UpdateTouchStats` has to run before the questions in a frame, as the
 * drag check relies on the position it stores.
 */
#include "app/base/gestures/TouchStats.h"

#include "app/base/gestures/GestureService.h"
#include "data/records/config/ApplicationConfig.h"
#include "platform/async/Time.h"
#include "platform/render/Input.h"

namespace brinehold {
namespace {

// The count is tested first, so a touch that does not exist is never read.
bool IsInPhase(int touchIndex, TouchPhase phase) {
    return touchIndex < Input::TouchCount() && Input::GetTouch(touchIndex).phase == phase;
}

}  // namespace

void TouchStats::UpdateTouchStats() {
    const Touch& first = Input::GetTouch(0);
    if (firstFingerId == NoFinger) {
        firstFingerId = first.fingerId;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == firstFingerId) {
            touchPos = touch.position;
        }
    }
    // If the followed finger was last at (100, 100) and the first touch is now another at (300,
    // 100), the offset is (200, 0) and `GetTouchPos` gives (300, 100).
    if (first.fingerId != firstFingerId) {
        touchPosOffset = first.position - touchPos;
    }
}

// Leaves `tapUpTime` alone, since a double touch spans two touches.
void TouchStats::ResetTouchStats() {
    firstFingerId = NoFinger;
    touchPosOffset = {};
    holdTime = 0;
}

bool TouchStats::HasTouchedDown() const {
    return IsInPhase(0, TouchPhase::Began);
}

bool TouchStats::HasTauchedUp() const {
    return IsInPhase(0, TouchPhase::Ended);
}

bool TouchStats::IsPinching() const {
    return Input::TouchCount() >= 2 && (IsInPhase(0, TouchPhase::Moved) || IsInPhase(1, TouchPhase::Moved));
}

bool TouchStats::IsPerformingDrag() const {
    const float inches = GestureService::ScreenToInches(Vector2::Distance(GetTouchPos(), tapDownPosition));
    return !IsPinching() && inches > appConfig->dragMinDistance && IsInPhase(0, TouchPhase::Moved);
}

bool TouchStats::IsHolding() const {
    return !IsPerformingDrag() && !IsPinching() && holdTime > appConfig->holdMinElapseTime && Input::TouchCount() > 0;
}

// With a limit of 0.3, a lift at 10.0 is stored and gives false; one at 10.2 gives true and clears
// it. A lift at 10.5 instead finds the first expired and is stored in its place.
bool TouchStats::HasDoubleTouched() {
    CheckDoubleTouchElapseTime();
    if (!tapUpTime) {
        tapUpTime = Time::RealTime();
        return false;
    }
    const double elapsed = Time::RealTime() - *tapUpTime;
    tapUpTime.reset();
    return elapsed > 0 && elapsed < appConfig->doubleTapElapseTime;
}

void TouchStats::CheckDoubleTouchElapseTime() {
    if (tapUpTime && Time::RealTime() - *tapUpTime > appConfig->doubleTapElapseTime) {
        tapUpTime.reset();
    }
}

}  // namespace brinehold
