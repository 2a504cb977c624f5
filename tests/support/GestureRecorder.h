/*
 * Registers one object for four kinds of gesture and turns each callback into a word in a shared
 * list. The callbacks go through Note, which also gives the answer that the gesture service sees,
 * and Take hands the list out and empties it. Positions and durations are dropped.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Strings.h"

namespace brinehold {

/// Notes the gestures that it is offered. A run of the same one counts once.
class GestureRecorder : public ITouchHandler, public ITouchHoldHandler, public IDragHandler, public IPinchHandler {
public:
    template <class Service>
    void ListenTo(Service& gestures) {
        gestures.AddTouchHandler(this);
        gestures.AddTouchHoldHandler(this);
        gestures.AddDragHandler(this);
        gestures.AddPinchHandler(this);
    }

    /// What has happened since the last call, separated by spaces.
    std::string Take() { return Strings::Join(" ", std::exchange(heard, {})); }

    bool HandleTouchDown(Vector3) override { return Note("down"); }
    bool HandleTouchUp(Vector3) override { return Note("up"); }
    bool HandleDoubleTouch(Vector3) override { return Note("double"); }
    bool HandleTouchHoldStart(Vector3, float) override { return Note("holdStart"); }
    bool HandleTouchHold(Vector3, float) override { return Note("hold"); }
    bool HandleTouchHoldEnd(Vector3, float) override { return Note("holdEnd"); }
    bool HandleDragStart(Vector3) override { return Note("dragStart"); }
    bool HandleDrag(Vector3) override { return Note("drag"); }
    bool HandleDragEnd(Vector3) override { return Note("dragEnd"); }
    bool HandleDragCancel(Vector3) override { return Note("dragCancel"); }
    bool HandlePinchStart(Vector3, Vector3) override { return Note("pinchStart"); }
    bool HandlePinch(Vector3, Vector3) override { return Note("pinch"); }
    bool HandlePinchEnd() override { return Note("pinchEnd"); }

    // The answer of every handler alike: set it to true to have the recorder claim each gesture it
    // is offered.
    bool consumes = false;

private:
    bool Note(const std::string& gesture) {
        // Only the last word is compared, so down, drag, drag, up reads "down drag up", while
        // drag, hold, drag keeps all three. After Take the list is empty, so a drag that goes on
        // is noted again.
        if (heard.empty() || heard.back() != gesture) {
            heard.push_back(gesture);
        }
        return consumes;
    }

    std::vector<std::string> heard;
};

}  // namespace brinehold
