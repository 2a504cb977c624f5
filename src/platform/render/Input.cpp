/*
 * Answers every question from the one `InputFrame` that `InputQueue` holds, so the answers agree
 * with each other until the queue begins its next frame.
 */
#include "platform/render/Input.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/render/InputQueue.h"

namespace brinehold {

namespace {

const InputFrame& Frame() {
    return Slot<InputQueue>().Current();
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return Frame().touches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

// `at` throws std::out_of_range unless `index` is from 0 to TouchCount() - 1; a negative index
// becomes a huge unsigned one and throws too.
const Touch& Input::GetTouch(int index) {
    return Touches().at(index);
}

Vector2 Input::PointerPosition() {
    return Frame().pointerPosition;
}

bool Input::PointerWentDown() {
    return Frame().pointerWentDown;
}

bool Input::PointerIsDown() {
    return Frame().pointerIsDown;
}

bool Input::PointerWentUp() {
    return Frame().pointerWentUp;
}

float Input::Wheel() {
    return Frame().wheel;
}

const std::vector<Key>& Input::Keys() {
    return Frame().keys;
}

bool Input::KeyWentDown(Key key) {
    return std::find(Keys().begin(), Keys().end(), key) != Keys().end();
}

const std::string& Input::TypedText() {
    return Frame().typedText;
}

}  // namespace brinehold
