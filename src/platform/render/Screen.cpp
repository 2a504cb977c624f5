/*
 * Holds the surface's size and dots per inch in a slot that is read afresh on each call, so a
 * resize shows at once in the aspect and safe area too.
 */
#include "platform/render/Screen.h"

#include <algorithm>

#include "platform/core/Application.h"

namespace brinehold {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96;
};

}  // namespace

int Screen::Width() {
    return Slot<ScreenState>().width;
}

int Screen::Height() {
    return Slot<ScreenState>().height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

float Screen::Dpi() {
    return Slot<ScreenState>().dpi;
}

Rect Screen::SafeArea() {
    return Rect::FromMinMax({}, Size());
}

void Screen::Resize(int width, int height) {
    auto& state = Slot<ScreenState>();
    // Neither side goes below 1, so a size of 0 x 0 cannot make Aspect divide by zero.
    state.width = std::max(1, width);
    state.height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    Slot<ScreenState>().dpi = dpi;
}

}  // namespace brinehold
