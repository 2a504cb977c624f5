#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Input.h"
#include "support/platform/driver/Installation.h"
#include "support/platform/driver/Target.h"

namespace brinehold {

class Display;
class ScreenReader;

/// Plays an installation as a person would: by touches that go through the real input and hit tests, and by looking.
///
/// A gesture waits a few seconds for its target to come to rest where a finger can reach it, and throws `DriverError`
/// when the target stays hidden, covered or off screen. Before each gesture and shot, and after `WaitFor`, any shown
/// text that overflows its box is filed as a report.
class Driver : public Installation {
public:
    using Installation::Installation;

    void Tap(const Target& target);
    void DoubleTap(const Target& target);
    void Hold(const Target& target, double seconds = 1);
    void Drag(const Target& from, const Target& to, double seconds = 0.4);
    /// Moves two fingers apart by `pixels`, or together when that is negative.
    void Pinch(const Target& center, float pixels);
    /// Away from the player is positive.
    void Wheel(const Target& target, float notches);
    /// Turns the wheel over the list, onwards and then back, until the target is in view.
    void ScrollTo(const Target& list, const Target& target);
    void Type(const std::string& text);
    void Press(Key key);

    /// The three parts of a drag, for a finger that stays down while the test goes on, as on a joystick.
    void TouchDown(const Target& target);
    void MoveTo(const Target& target, double seconds = 0.2);
    void Release();

    bool Sees(const Target& target) const;
    void WaitFor(const Target& target, double limitSeconds = 30);
    void WaitUntilGone(const Target& target, double limitSeconds = 30);
    /// The texts shown by the target and inside it, joined by spaces. Like `RectOf`, it throws for a hidden target.
    std::string TextOf(const Target& target) const;
    Rect RectOf(const Target& target) const;
    /// The lines into which the label at the target is broken, as they are shown.
    std::vector<std::string> LinesOf(const Target& target) const;
    /// What is shown, one thing to a line, with names, texts and rectangles.
    std::string Tree() const;

    /// Reads the screen once for all the looks taken before the clock moves on, rather than afresh at each look: for
    /// a player, such as a journey's, who changes the game only by touches, each of which moves the clock on.
    void ReadTheScreenOncePerFrame() { readsOncePerFrame = true; }

    /// Only these two draw pixels.
    Bitmap Capture();
    void Shot(const std::filesystem::path& pngFile);

private:
    Vector2 Reach(const Target& target);
    void Inspect();
    /// What the screen shows now.
    const ScreenReader& Screen() const;

    std::shared_ptr<Display> display;
    std::set<std::string> knownOverflows;
    Vector2 finger;
    int liftFrame = -1;
    bool readsOncePerFrame = false;
    mutable std::shared_ptr<ScreenReader> reading;
    mutable std::optional<std::int64_t> readingTime;
};

}  // namespace brinehold
