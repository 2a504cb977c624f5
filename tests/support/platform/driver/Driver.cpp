/*
 * Plays a test world through its input queue and reads the result back from the screen. A gesture
 * starts in Reach, which waits until its target lies still and uncovered, and ends by noting the
 * frame in `liftFrame`, from which the next Reach measures its pause. `finger` carries the first
 * finger's position from TouchDown through MoveTo to Release, so these belong in that order.
 * Lookups go through Screen, which may share one reading among the calls of a frame.
 */
#include "support/platform/driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/async/Time.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reports.h"
#include "platform/device/Files.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/InputQueue.h"
#include "platform/widgets/Text.h"
#include "support/platform/driver/ScreenReader.h"
#include "support/platform/driver/TestWorld.h"

namespace brinehold {

namespace {

constexpr int FirstFinger = 0;
constexpr int SecondFinger = 1;
constexpr double ReachSeconds = 4;
/// Enough that two gestures in a row are never taken for a double tap.
constexpr int FramesBetweenGestures = 15;
constexpr float RestingPixelsPerFrame = 2;
constexpr int PinchFrames = 10;
constexpr float ClosestFingers = 100;
constexpr double WheelSeconds = 0.6;
constexpr int MostWheelTurns = 200;

// The slot belongs to the current application, so the driver's world must be current before this
// is called.
InputQueue& Queue() {
    return Slot<InputQueue>();
}

Sighting Require(const ScreenReader& screen, const Target& target) {
    const std::optional<Sighting> sighting = screen.Find(target);
    if (!sighting) {
        throw DriverError(fmt::format("{} is not shown.", target.Describe()));
    }
    return *sighting;
}

}  // namespace

void Driver::Tap(const Target& target) {
    TouchDown(target);
    Release();
}

void Driver::DoubleTap(const Target& target) {
    Tap(target);
    // The second touch goes down at the same point without Reach, whose pause would pull the two
    // taps apart.
    Queue().FingerDown(FirstFinger, finger);
    Step();
    Release();
}

void Driver::Hold(const Target& target, double seconds) {
    TouchDown(target);
    Wait(seconds);
    Release();
}

void Driver::Drag(const Target& from, const Target& to, double seconds) {
    TouchDown(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::Pinch(const Target& center, float pixels) {
    const Vector2 middle = Reach(center);
    // Half the gap between the fingers at a frame. The gap never falls below 100 pixels: for
    // `pixels` of 200 it grows from 100 to 300, and for -200 it shrinks from 300 to 100.
    const auto side = [pixels](int frame) {
        return Vector2::Right * (ClosestFingers + std::max(0.0f, -pixels) + pixels * frame / PinchFrames) / 2;
    };
    Queue().FingerDown(FirstFinger, middle - side(0));
    Queue().FingerDown(SecondFinger, middle + side(0));
    Step();
    for (int frame = 1; frame <= PinchFrames; ++frame) {
        Queue().FingerMove(FirstFinger, middle - side(frame));
        Queue().FingerMove(SecondFinger, middle + side(frame));
        Step();
    }
    // Release lifts the first finger at `finger`, so that must hold its last position. The second
    // finger's lift is queued before Release steps, so both go up in the same frame.
    finger = middle - side(PinchFrames);
    Queue().FingerUp(SecondFinger, middle + side(PinchFrames));
    Release();
}

void Driver::Wheel(const Target& target, float notches) {
    const Vector2 point = Reach(target);
    Queue().Hover(point);
    Queue().TurnWheel(notches);
    Wait(WheelSeconds);
    // A turn of the wheel counts as a gesture too, so the next Reach keeps its distance from it.
    liftFrame = Time::FrameCount();
}

void Driver::ScrollTo(const Target& list, const Target& target) {
    const Vector2 point = Reach(list);
    // Tries one direction until the target shows or the list ends, then the other, which also
    // passes back over the stretch already seen.
    for (const float notch : {-1.0f, 1.0f}) {
        for (int turn = 0; turn < MostWheelTurns && !Sees(target); ++turn) {
            const std::string before = Tree();
            Wheel(point, notch);
            // A tree that a turn leaves unchanged means the end of the list. Anything else that
            // changes on screen counts as movement, so the limit on turns is what ends the loop
            // then.
            if (Tree() == before) {
                break;
            }
        }
    }
    // Both directions may run out without a sighting, and this turns that into an error.
    Require(Screen(), target);
}

void Driver::Type(const std::string& text) {
    MakeCurrent();
    Queue().Type(text);
    Step();
}

void Driver::Press(Key key) {
    MakeCurrent();
    Queue().PressKey(key);
    Step();
}

void Driver::TouchDown(const Target& target) {
    finger = Reach(target);
    Queue().FingerDown(FirstFinger, finger);
    Step();
}

void Driver::MoveTo(const Target& target, double seconds) {
    MakeCurrent();
    // The end point is read once, before the finger moves, so a target that shifts during the drag
    // is not followed. It need not be at rest or uncovered, as it does not pass through Reach. If
    // it is not shown, the error comes before `finger` changes.
    const Vector2 start = std::exchange(finger, Require(Screen(), target).point);
    // At least one frame, so that even a drag of zero seconds arrives. With four frames the finger
    // stands at 1/4, 1/2, 3/4 and the whole of the way.
    const int frames = std::max(1, Numbers::RoundToInt(seconds / TestWorld::FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Queue().FingerMove(FirstFinger, Vector2::Lerp(start, finger, static_cast<float>(frame) / frames));
        Step();
    }
}

void Driver::Release() {
    MakeCurrent();
    Queue().FingerUp(FirstFinger, finger);
    Step(2);
    // Counted after the two frames of the lift, so the pause in Reach comes on top of them.
    liftFrame = Time::FrameCount();
}

bool Driver::Sees(const Target& target) const {
    MakeCurrent();
    return Screen().Find(target).has_value();
}

void Driver::WaitFor(const Target& target, double limitSeconds) {
    WaitUntil(
        target.Describe(), [&] { return Sees(target); }, limitSeconds);
    Inspect();
}

void Driver::WaitUntilGone(const Target& target, double limitSeconds) {
    WaitUntil(
        target.Describe() + " to go", [&] { return !Sees(target); }, limitSeconds);
}

std::string Driver::TextOf(const Target& target) const {
    MakeCurrent();
    // The sighting and the text must come from the same reading; a second call to Screen might
    // make a new one.
    const ScreenReader& screen = Screen();
    return screen.TextWithin(Require(screen, target));
}

Rect Driver::RectOf(const Target& target) const {
    MakeCurrent();
    return Require(Screen(), target).rect;
}

std::vector<std::string> Driver::LinesOf(const Target& target) const {
    MakeCurrent();
    const Handle<Node> node = Require(Screen(), target).node;
    // A sighting may have no node, and then it is treated like a node without a label.
    const Handle<Text> label = node ? node->GetScript<Text>() : Handle<Text>();
    if (!label) {
        throw std::runtime_error(fmt::format("{} is no label", target.Describe()));
    }
    return label->ShownLines();
}

std::string Driver::Tree() const {
    MakeCurrent();
    return Screen().Tree();
}

Bitmap Driver::Capture() {
    MakeCurrent();
    Inspect();
    // The offscreen display is opened by the first capture and kept for later ones.
    if (!display) {
        display = Display::OpenOffscreen();
    }
    return display->Capture(Graphics::Compose());
}

void Driver::Shot(const std::filesystem::path& pngFile) {
    Files::Write(std::filesystem::absolute(pngFile), Capture().ToPng());
}

Vector2 Driver::Reach(const Target& target) {
    MakeCurrent();
    const int framesSinceLift = Time::FrameCount() - liftFrame;
    // Tops the pause up to 15 frames: if 4 have passed since the lift, 11 more are stepped. A
    // negative `liftFrame`, or one ahead of the present count, asks for no pause.
    if (liftFrame >= 0 && framesSinceLift >= 0) {
        Step(FramesBetweenGestures - framesSinceLift);
    }
    std::optional<Vector2> previous;
    const auto isAtRest = [&] {
        const ScreenReader& screen = Screen();
        const std::optional<Sighting> sighting = screen.Find(target);
        const bool isFree = sighting && !screen.Obstacle(*sighting);
        // A hidden or covered target clears the earlier point, so two free readings in a row are
        // needed. Points at heights 100, 90 and 89 pass at the third: the first step is 10 pixels,
        // the second only 1, within the limit of 2.
        const auto before = std::exchange(previous, isFree ? std::optional(sighting->point) : std::nullopt);
        return isFree && before && Vector2::Distance(*before, sighting->point) <= RestingPixelsPerFrame;
    };
    StepUntil(isAtRest, ReachSeconds);

    // Read anew after the wait, so that the error can tell a target that is not shown from one
    // that is covered, and name what covers it.
    const ScreenReader& screen = Screen();
    const Sighting sighting = Require(screen, target);
    if (const auto obstacle = screen.Obstacle(sighting)) {
        throw DriverError(fmt::format("{} is covered by {}.", target.Describe(), *obstacle));
    }
    Inspect();
    return sighting.point;
}

const ScreenReader& Driver::Screen() const {
    MakeCurrent();
    const std::int64_t now = WorldTime().Ticks();
    // A kept reading holds only while the world's time stands still. A fresh one replaces it, so a
    // returned reference must not be used after another call that may read again.
    if (!reading || !readsOncePerFrame || readingTime != now) {
        reading.reset();
        reading = std::make_shared<ScreenReader>();
        readingTime = now;
    }
    return *reading;
}

void Driver::Inspect() {
    for (const std::string& overflow : Screen().Overflows()) {
        // Each overflow is reported once per driver, however many inspections meet it.
        if (knownOverflows.insert(overflow).second) {
            Reports::File({ReportKind::Content, "Text overflows its box", overflow});
        }
    }
    // Filling the draw list costs little, and brings out whatever goes wrong only while drawing.
    Graphics::Compose();
}

}  // namespace brinehold
