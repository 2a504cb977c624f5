#pragma once

#include <optional>
#include <vector>

#include "app/base/gestures/GestureEventDispatcher.h"
#include "app/base/gestures/GestureHandlers.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;

enum class GestureState { NO_TOUCH, TOUCH_DOWN, TOUCH_HOLD, TOUCH_UP, TOUCH_DRAG, TOUCH_PINCH };
enum class GestureEvent { DOWN, HOLD, DRAG, UP, PINCH, DOUBLE, CANCEL };

/// One row of the gesture state machine.
struct Transition {
    GestureState current;
    GestureEvent gestureEvent;
    GestureState next;
    Action<> action;
};

/// A place in a handler list. A handler that is given as a `Ref` is kept alive; one that gives `this` drops out when it
/// is destroyed.
template <class Interface>
struct GestureHandler {
    GestureHandler(Interface* watched) : handle(watched) {}
    template <class Derived>
    GestureHandler(const Ref<Derived>& shared) : handle(shared.Get()), kept(shared) {}

    bool operator==(const GestureHandler& other) const { return handle == other.handle; }

    Handle<Interface> handle;
    Ref<Interface> kept;
};

/// Turns raw touches into taps, holds, drags and pinches, and offers each to its handlers in the order in which they
/// were added until one consumes it.
class GestureService : public AwakeStateSystem, public IExecuteSystem, public ILateExecuteSystem {
public:
    /// Also switches every gesture on.
    void Initialize() override;
    void Execute() override;
    void LateExecute() override;

    void AddTouchHandler(const GestureHandler<ITouchHandler>& handler) { touchHandlers.push_back(handler); }
    void AddTouchHoldHandler(const GestureHandler<ITouchHoldHandler>& handler) { touchHoldHandlers.push_back(handler); }
    void AddDragHandler(const GestureHandler<IDragHandler>& handler) { dragHandlers.push_back(handler); }
    void AddPinchHandler(const GestureHandler<IPinchHandler>& handler) { pinchHandlers.push_back(handler); }
    /// The handler is skipped from now on, and leaves the list at the end of the frame.
    void RemoveTouchHandler(const GestureHandler<ITouchHandler>& handler) { touchHandlersToRemove.push_back(handler); }

    void EnableTouch(bool enabled);
    void EnablePinch(bool enabled) { enablePinch = enabled; }
    /// Touch down goes with it, so without holds no one-finger gesture begins.
    void EnableHold(bool enabled);

    /// Whether the pointer is over the interface.
    static bool IsOnUI();
    static float ScreenToInches(float pixels);
    static bool DetectAnyTouch();
    static Vector2 GetTouchPos();
    /// Where the finger of the gesture under way went down.
    static Vector2 GetTapDownPos();

    bool enableDrag = true;
    bool enableHold = true;
    bool enableTapDown = true;
    bool enableTapUp = true;
    bool enablePinch = true;

private:
    void Awake() override { SetupGestureEventDispatcher(); }
    void SetupGestureEventDispatcher();
    void SetupTransitions();
    std::optional<GestureEvent> DetectEvent() const;
    void HandleEvent(GestureEvent event);

    void OfferTouch(bool (ITouchHandler::*operation)(Vector3)) const;
    void OfferHold(bool (ITouchHoldHandler::*operation)(Vector3, float)) const;
    void OfferDrag(bool (IDragHandler::*operation)(Vector3)) const;
    void OfferPinch(bool (IPinchHandler::*operation)(Vector3, Vector3)) const;

    void TouchDown() const;
    void TouchUp() const;
    void DoubleTouch() const;
    void HoldStart() const { OfferHold(&ITouchHoldHandler::HandleTouchHoldStart); }
    void Hold() const { OfferHold(&ITouchHoldHandler::HandleTouchHold); }
    void HoldEnd() const;
    void DragStart() const;
    void Drag() const { OfferDrag(&IDragHandler::HandleDrag); }
    void DragEnd() const;
    void DragCancel() const;
    void PinchStart() const { OfferPinch(&IPinchHandler::HandlePinchStart); }
    void Pinch() const { OfferPinch(&IPinchHandler::HandlePinch); }
    void PinchEnd() const;
    void ForgetTouch() const;

    Injected<DatabaseService> database;
    std::vector<Transition> transitions;
    GestureState current = GestureState::NO_TOUCH;
    GestureEventDispatcher dispatcher;
    std::vector<GestureHandler<ITouchHandler>> touchHandlers;
    std::vector<GestureHandler<ITouchHoldHandler>> touchHoldHandlers;
    std::vector<GestureHandler<IDragHandler>> dragHandlers;
    std::vector<GestureHandler<IPinchHandler>> pinchHandlers;
    std::vector<GestureHandler<ITouchHandler>> touchHandlersToRemove;
};

}  // namespace brinehold
