/*
 * Runs a state machine over the touches of each frame. `Execute` refreshes the shared
 * `TouchStats`, reduces the frame to at most one event and looks for the row that fits it and the
 * current state; the row's action offers the gesture to a handler list, and then the state moves
 * on. `LateExecute` takes removed touch handlers off their list. `Initialize` has to come first,
 * since it supplies the thresholds and builds the table. The stats are common to the gesture
 * services, while state, switches and handler lists belong to each.
 */
#include "app/base/gestures/GestureService.h"

#include "app/base/constants/DataKeys.h"
#include "app/base/gestures/TouchStats.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/store/DatabaseService.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/render/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Widgets.h"

namespace brinehold {
namespace {

TouchStats& Stats() {
    return Slot<TouchStats>();
}

/// Walks a copy of the list, since a handler may add others.
template <class Handler, class Consumes>
void Offer(std::vector<GestureHandler<Handler>> handlers, Consumes consumes) {
    // The handle of a destroyed handler is empty, so its place is passed over. The walk stops at
    // the first handler that returns true.
    for (const GestureHandler<Handler>& handler : handlers) {
        if (handler.handle && consumes(*handler.handle)) {
            return;
        }
    }
}

}  // namespace

void GestureService::Initialize() {
    // The drag, hold and double touch checks read their limits from this record, so it must be set
    // before the first touch is examined.
    Stats().appConfig = database->Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG);
    EnableTouch(true);
    touchHandlersToRemove.clear();
    SetupTransitions();
    // Runs `Awake` the first time only, so a later initialisation does not enlist the dispatcher
    // twice.
    AwakeStateSystem::Initialize();
}

void GestureService::Execute() {
    // Everything below reads touch 0, which exists only while there is a touch.
    if (!DetectAnyTouch()) {
        return;
    }
    Stats().UpdateTouchStats();
    if (enableHold) {
        // Added before the event is detected, so this frame counts towards the hold. Unscaled time
        // keeps holds independent of the game's time scale.
        Stats().holdTime += Time::UnscaledDeltaTime();
    }
    if (const std::optional<GestureEvent> event = DetectEvent()) {
        HandleEvent(*event);
    }
}

void GestureService::LateExecute() {
    for (const GestureHandler<ITouchHandler>& handler : touchHandlersToRemove) {
        // Each request takes out one place: a handler that was added twice and removed once is
        // skipped for the rest of this frame, then stays listed once.
        Lists::RemoveFirst(touchHandlers, handler);
    }
    touchHandlersToRemove.clear();
}

void GestureService::EnableTouch(bool enabled) {
    enableDrag = enabled;
    enableTapUp = enabled;
    EnableHold(enabled);
    EnablePinch(enabled);
}

void GestureService::EnableHold(bool enabled) {
    enableHold = enabled;
    enableTapDown = enabled;
}

bool GestureService::IsOnUI() {
    return static_cast<bool>(Widgets::HitTest(Input::PointerPosition()));
}

float GestureService::ScreenToInches(float pixels) {
    // For example, 80 pixels on a screen of 160 dpi are 0.5 inches.
    return pixels / Screen::Dpi();
}

bool GestureService::DetectAnyTouch() {
    return Input::TouchCount() > 0;
}

Vector2 GestureService::GetTouchPos() {
    return Stats().GetTouchPos();
}

Vector2 GestureService::GetTapDownPos() {
    return Stats().tapDownPosition;
}

void GestureService::SetupGestureEventDispatcher() {
    AddTouchHandler(&dispatcher);
    AddTouchHoldHandler(&dispatcher);
    AddDragHandler(&dispatcher);
    AddPinchHandler(&dispatcher);
}

void GestureService::SetupTransitions() {
    using enum GestureState;
    using enum GestureEvent;
    using Self = GestureService;
    // Builds an action that runs its steps from left to right, so that in a row with two steps the
    // old gesture is ended before the new one starts.
    const auto offer = [this](auto... steps) { return [this, steps...] { ((this->*steps)(), ...); }; };

    current = NO_TOUCH;
    // A tap that turns into a drag goes NO_TOUCH, TOUCH_DOWN, TOUCH_DRAG, NO_TOUCH; its handlers
    // get a touch down, a drag start, drags and a drag end, but no touch up.
    transitions = {
        {NO_TOUCH, DOWN, TOUCH_DOWN, offer(&Self::TouchDown)},
        {NO_TOUCH, PINCH, TOUCH_PINCH, offer(&Self::PinchStart)},
        {TOUCH_PINCH, PINCH, TOUCH_PINCH, offer(&Self::Pinch)},
        {TOUCH_DOWN, HOLD, TOUCH_HOLD, offer(&Self::HoldStart)},
        {TOUCH_DOWN, PINCH, TOUCH_PINCH, offer(&Self::PinchStart)},
        {TOUCH_DOWN, DRAG, TOUCH_DRAG, offer(&Self::DragStart)},
        {TOUCH_HOLD, HOLD, TOUCH_HOLD, offer(&Self::Hold)},
        {TOUCH_HOLD, DRAG, TOUCH_DRAG, offer(&Self::HoldEnd, &Self::DragStart)},
        {TOUCH_HOLD, PINCH, TOUCH_PINCH, offer(&Self::HoldEnd, &Self::PinchStart)},
        {TOUCH_DRAG, DRAG, TOUCH_DRAG, offer(&Self::Drag)},
        {TOUCH_DOWN, DOUBLE, NO_TOUCH, offer(&Self::DoubleTouch)},
        {TOUCH_DOWN, UP, NO_TOUCH, offer(&Self::TouchUp)},
        {TOUCH_HOLD, UP, NO_TOUCH, offer(&Self::HoldEnd)},
        {TOUCH_PINCH, UP, NO_TOUCH, offer(&Self::PinchEnd)},
        {TOUCH_DRAG, UP, NO_TOUCH, offer(&Self::DragEnd)},
        {TOUCH_PINCH, DRAG, TOUCH_DRAG, offer(&Self::PinchEnd, &Self::DragStart)},
        {TOUCH_DRAG, PINCH, TOUCH_PINCH, offer(&Self::DragCancel, &Self::PinchStart)},
        {TOUCH_DRAG, DOUBLE, NO_TOUCH, offer(&Self::DragEnd)},
        {TOUCH_HOLD, DOUBLE, NO_TOUCH, offer(&Self::HoldEnd)},
        {TOUCH_PINCH, DOUBLE, NO_TOUCH, offer(&Self::PinchEnd)},
        {TOUCH_DOWN, CANCEL, NO_TOUCH, offer(&Self::ForgetTouch)},
        {TOUCH_HOLD, CANCEL, NO_TOUCH, offer(&Self::HoldEnd)},
        {TOUCH_DRAG, CANCEL, NO_TOUCH, offer(&Self::DragCancel)},
        {TOUCH_PINCH, CANCEL, NO_TOUCH, offer(&Self::PinchEnd)},
        // A finger outside any gesture, such as the last of a pinch, must not leave its hold time to the next tap.
        {NO_TOUCH, UP, NO_TOUCH, offer(&Self::ForgetTouch)},
        {NO_TOUCH, DOUBLE, NO_TOUCH, offer(&Self::ForgetTouch)},
        {NO_TOUCH, CANCEL, NO_TOUCH, offer(&Self::ForgetTouch)},
    };
}

// The first check that holds wins, so the order ranks the events. A cancelled touch comes first
// and heeds no switch, which lets a gesture under way end even when its kind is switched off.
std::optional<GestureEvent> GestureService::DetectEvent() const {
    TouchStats& stats = Stats();
    const Touch& first = Input::GetTouch(0);
    if (first.phase == TouchPhase::Canceled) {
        return GestureEvent::CANCEL;
    }
    if (enableTapDown && stats.HasTouchedDown()) {
        return GestureEvent::DOWN;
    }
    if (enableTapUp && stats.HasTauchedUp()) {
        // The end of a turn of the mouse wheel must not make the next click a double one.
        return !first.fromWheel && stats.HasDoubleTouched() ? GestureEvent::DOUBLE : GestureEvent::UP;
    }
    // With drags off, a finger moving beyond the drag distance gives no hold either, because
    // `IsHolding` rules out a drag by itself.
    if (enableDrag && stats.IsPerformingDrag()) {
        return GestureEvent::DRAG;
    }
    if (enablePinch && stats.IsPinching()) {
        return GestureEvent::PINCH;
    }
    if (enableHold && stats.IsHolding()) {
        return GestureEvent::HOLD;
    }
    // Reached, for instance, by a resting finger that has not yet been down long enough for a
    // hold.
    return std::nullopt;
}

void GestureService::HandleEvent(GestureEvent event) {
    const Transition* found = Lists::TryFind(
        transitions, [&](const Transition& row) { return row.current == current && row.gestureEvent == event; });
    // A pair without a row changes nothing. A drag in NO_TOUCH is one: a finger left over from an
    // ended gesture must go down anew to start another.
    if (!found) {
        return;
    }
    // A handler may load a level, which builds the table anew.
    const Transition transition = *found;
    Invoke(transition.action);
    // Stored after the action, so `current` is still the old state while the handlers run.
    current = transition.next;
}

void GestureService::OfferTouch(bool (ITouchHandler::*operation)(Vector3)) const {
    const Vector3 position = Vector3::FromXY(GetTouchPos());
    Offer(touchHandlers, [&](ITouchHandler& handler) {
        // Looks at the live removal list and not at the copy being walked, so a handler that an
        // earlier one has just removed is already skipped.
        return !Lists::Contains(touchHandlersToRemove, GestureHandler(&handler)) && (handler.*operation)(position);
    });
}

void GestureService::OfferHold(bool (ITouchHoldHandler::*operation)(Vector3, float)) const {
    const Vector3 position = Vector3::FromXY(GetTouchPos());
    Offer(touchHoldHandlers,
          [&](ITouchHoldHandler& handler) { return (handler.*operation)(position, Stats().holdTime); });
}

void GestureService::OfferDrag(bool (IDragHandler::*operation)(Vector3)) const {
    const Vector3 position = Vector3::FromXY(GetTouchPos());
    Offer(dragHandlers, [&](IDragHandler& handler) { return (handler.*operation)(position); });
}

void GestureService::OfferPinch(bool (IPinchHandler::*operation)(Vector3, Vector3)) const {
    // Needs two touches. The actions that come here run on a PINCH event, which `IsPinching`
    // reports only for two or more.
    const Vector3 first = Vector3::FromXY(Input::GetTouch(0).position);
    const Vector3 second = Vector3::FromXY(Input::GetTouch(1).position);
    Offer(pinchHandlers, [&](IPinchHandler& handler) { return (handler.*operation)(first, second); });
}

void GestureService::TouchDown() const {
    // Set before the offer, so that handlers can already ask for it; drag distance is measured
    // from this point.
    Stats().tapDownPosition = GetTouchPos();
    OfferTouch(&ITouchHandler::HandleTouchDown);
}

void GestureService::TouchUp() const {
    OfferTouch(&ITouchHandler::HandleTouchUp);
    ForgetTouch();
}

void GestureService::DoubleTouch() const {
    OfferTouch(&ITouchHandler::HandleDoubleTouch);
    ForgetTouch();
}

void GestureService::HoldEnd() const {
    // Must precede the reset, which would turn the reported hold time into 0.
    OfferHold(&ITouchHoldHandler::HandleTouchHoldEnd);
    ForgetTouch();
}

void GestureService::DragStart() const {
    // Drops the lift of an earlier tap, so that the lift ending this drag does not pair with it as
    // a double touch.
    Stats().tapUpTime.reset();
    OfferDrag(&IDragHandler::HandleDragStart);
}

void GestureService::DragEnd() const {
    OfferDrag(&IDragHandler::HandleDragEnd);
    ForgetTouch();
}

void GestureService::DragCancel() const {
    OfferDrag(&IDragHandler::HandleDragCancel);
    ForgetTouch();
}

void GestureService::PinchEnd() const {
    // Does not go through `OfferPinch`, since the second touch may be gone by now.
    Offer(pinchHandlers, [](IPinchHandler& handler) { return handler.HandlePinchEnd(); });
    ForgetTouch();
}

void GestureService::ForgetTouch() const {
    Stats().ResetTouchStats();
}

}  // namespace brinehold
