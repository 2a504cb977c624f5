/*
 * Builds a canvas from markup and touches it by queueing finger events. Frames run after each
 * event, so the widgets meet a press, a move and a lift in separate frames.
 */
#include "support/platform/WidgetTest.h"

#include <fmt/format.h>

#include "platform/render/InputQueue.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Widgets.h"

namespace brinehold {

void WidgetTest::Show(std::string_view elements) {
    // A second call replaces the first canvas, so names are looked up among the new elements only.
    if (canvas) {
        canvas->Destroy();
    }
    canvas = Templates::InstantiateText(fmt::format("<canvas>{}</canvas>", elements));
    StepFrames();
}

Rect WidgetTest::RectOf(std::string_view name) {
    return Get(name).WorldRect();
}

void WidgetTest::TapAt(Vector2 point) {
    Slot<InputQueue>().FingerDown(0, point);
    StepFrames();
    Slot<InputQueue>().FingerUp(0, point);
    StepFrames();
}

void WidgetTest::Tap(std::string_view name) {
    // The centre is in world coordinates, which the input queue takes as they are.
    TapAt(RectOf(name).Center());
}

void WidgetTest::Drag(Vector2 from, Vector2 to) {
    Slot<InputQueue>().FingerDown(0, from);
    StepFrames();
    Slot<InputQueue>().FingerMove(0, to);
    // Thirty frames, one second, pass with the finger still at `to`.
    StepFrames(FramesPerSecond);
    Slot<InputQueue>().FingerUp(0, to);
    StepFrames();
}

std::vector<std::string> WidgetTest::Overflowing() {
    std::vector<std::string> texts;
    for (const VisibleWidget& widget : Widgets::Visible()) {
        if (widget.overflows) {
            texts.push_back(widget.text);
        }
    }
    return texts;
}

}  // namespace brinehold
