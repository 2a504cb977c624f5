#include <iostream>
#include <set>

#include <fmt/format.h>

#include "Soak.h"
#include "app/base/constants/ScreenIds.h"
#include "platform/core/Strings.h"
#include "platform/inject/Injected.h"
#include "platform/render/Input.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"
#include "support/Gallery.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr int FirstFinger = 0;
constexpr int SecondFinger = 1;
/// Touches between two looks at the screen for an overlay that stays.
constexpr int TouchesPerLook = 40;
/// Longer than any loading screen takes on the test's clock.
constexpr double OverlaySeconds = 40;
/// Screens that take every touch while they are up, and must go by themselves.
constexpr const char* Overlays[] = {Constants::PANEL_ID_LOADING, Constants::PANEL_ID_LOADING_OPAQUE,
                                    Constants::PANEL_ID_LOADING_CLOUD, Constants::PANEL_ID_INTERACTION_BLOCKER};

constexpr char LogInDialog[] = "standInLogin";
/// Reports that the game files by design when a player does something that the backend turns down: rerolling a rival
/// when the ladder has nobody else to offer.
constexpr const char* ExpectedReports[] = {"[PvP] Reroll Opponent Failed."};

std::string OverlayShown(Player& player) {
    for (const char* overlay : Overlays) {
        if (player.Get<GUIService>().IsPanelOpen(overlay)) {
            return overlay;
        }
    }
    return "";
}

std::vector<std::string> OpenPanels(Player& player) {
    std::vector<std::string> open = player.Get<GUIService>().StateActivePanels();
    const auto& global = player.Get<GUIService>().GlobalActivePanels();
    open.insert(open.end(), global.begin(), global.end());
    return open;
}

/// Touches the level in bursts, and after each burst gives an overlay time to go.
void TouchLevel(Soak& soak, Player& player, const std::string& kind, int touches, std::set<std::string>& seen) {
    int done = 0;
    int reported = 0;
    std::vector<std::string> recent;
    try {
        while (done < touches) {
            const int burst = std::min(TouchesPerLook, touches - done);
            // Which touches brought an overlay up, and over what, is what a stuck one needs to be found again.
            std::string cause;
            for (int touch = 0; touch < burst; ++touch) {
                const bool wasShown = !OverlayShown(player).empty();
                const std::vector<std::string> made = TouchAtRandom(player, soak.luck, 1);
                recent.insert(recent.end(), made.begin(), made.end());
                if (recent.size() > 4) {
                    recent.erase(recent.begin(), recent.end() - 4);
                }
                if (!wasShown && !OverlayShown(player).empty()) {
                    cause = fmt::format("it came up after {}, with {} open", fmt::join(recent, ", "),
                                        fmt::join(OpenPanels(player), ", "));
                }
            }
            done += burst;
            // A log-in dialog stands in front of the busy overlay and waits for the player, who is the soak.
            if (!OverlayShown(player).empty() && !player.Sees(LogInDialog)) {
                const std::string overlay = OverlayShown(player);
                try {
                    player.WaitUntil(
                        overlay, [&] { return OverlayShown(player).empty(); }, OverlaySeconds);
                } catch (const DriverError&) {
                    soak.Find("touches", fmt::format("{}: {} stayed up for {} s after {} touches; {}", kind, overlay,
                                                     OverlaySeconds, done, cause.empty() ? "it was up before" : cause));
                    break;
                }
            }
            for (const char* expected : ExpectedReports) {
                player.reports.Take(expected);
            }
            for (const std::string& report : player.reports.TakeAll()) {
                ++reported;
                // One fault tends to be reported at every touch that meets it; the first says enough.
                if (seen.insert(report.substr(0, 160)).second) {
                    soak.Find("touches", fmt::format("{} after {} touches: {}", kind, done, report));
                }
            }
        }
    } catch (const std::exception& error) {
        soak.Find("touches", fmt::format("{} after {} touches: {}", kind, done, error.what()));
    }
    soak.touchesMade += done;
    fmt::print("soak: touches: {}: {} touches, {} reports\n", kind, done, reported);
    std::fflush(stdout);
}

int LevelKinds() {
    const std::vector<GalleryEntry> entries = GalleryEntries();
    return static_cast<int>(
        std::ranges::count_if(entries, [](const GalleryEntry& entry) { return entry.kind == "level"; }));
}

}  // namespace

std::vector<std::string> TouchAtRandom(Driver& driver, std::mt19937_64& luck, int count) {
    std::vector<std::string> made;
    const auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(luck); };
    driver.MakeCurrent();
    const auto anywhere = [&] {
        return Vector2(static_cast<float>(roll(0, Screen::Width() - 1)),
                       static_cast<float>(roll(0, Screen::Height() - 1)));
    };
    for (int touch = 0; touch < count; ++touch) {
        const Vector2 point = anywhere();
        const int kind = roll(0, 99);
        InputQueue& queue = Slot<InputQueue>();
        const auto note = [&](std::string_view gesture) {
            made.push_back(fmt::format("a {} at {},{}", gesture, static_cast<int>(point.x), static_cast<int>(point.y)));
        };
        if (kind < 75) {
            // Taps, and now and then a second one at once.
            const int taps = kind < 65 ? 1 : 2;
            note(taps == 1 ? "tap" : "double tap");
            for (int tap = 0; tap < taps; ++tap) {
                queue.FingerDown(FirstFinger, point);
                driver.Step(roll(1, 3));
                Slot<InputQueue>().FingerUp(FirstFinger, point);
                driver.Step();
            }
        } else if (kind < 80) {
            note("hold");
            queue.FingerDown(FirstFinger, point);
            driver.Step(roll(15, 40));
            Slot<InputQueue>().FingerUp(FirstFinger, point);
        } else if (kind < 92) {
            const Vector2 end = anywhere();
            note(fmt::format("drag to {},{} from", static_cast<int>(end.x), static_cast<int>(end.y)));
            const int frames = roll(2, 12);
            queue.FingerDown(FirstFinger, point);
            driver.Step();
            for (int frame = 1; frame <= frames; ++frame) {
                Slot<InputQueue>().FingerMove(FirstFinger,
                                              Vector2::Lerp(point, end, static_cast<float>(frame) / frames));
                driver.Step();
            }
            Slot<InputQueue>().FingerUp(FirstFinger, end);
        } else if (kind < 95) {
            const Vector2 other = anywhere();
            note("pinch");
            queue.FingerDown(FirstFinger, point);
            Slot<InputQueue>().FingerDown(SecondFinger, other);
            driver.Step();
            const Vector2 middle = Vector2::Lerp(point, other, 0.5f);
            for (int frame = 1; frame <= 6; ++frame) {
                const float share = roll(0, 1) ? 0.1f * frame : -0.1f * frame;
                Slot<InputQueue>().FingerMove(FirstFinger, Vector2::Lerp(point, middle, share));
                Slot<InputQueue>().FingerMove(SecondFinger, Vector2::Lerp(other, middle, share));
                driver.Step();
            }
            Slot<InputQueue>().FingerUp(SecondFinger, other);
            Slot<InputQueue>().FingerUp(FirstFinger, point);
        } else if (kind < 98) {
            note("wheel turn");
            queue.Hover(point);
            Slot<InputQueue>().TurnWheel(static_cast<float>(roll(-3, 3)));
        } else {
            made.emplace_back("the back key");
            queue.PressKey(Key::Escape);
        }
        // Between a quick hand and a slow one.
        driver.Step(roll(1, 8));
    }
    return made;
}

void SoakTouches(Soak& soak) {
    // Each kind of level gets its share, and the tour's own moves come on top.
    const std::vector<std::string> missed = TourLevels(
        [&, seen = std::set<std::string>()](Player& player, const std::string& kind) mutable {
            player.reports.TakeAll();
            TouchLevel(soak, player, kind, soak.counts.touches / LevelKinds(), seen);
        },
        std::cout);
    for (const std::string& miss : missed) {
        soak.Find("touches", fmt::format("a kind of level was not reached: {}", miss));
    }
    fmt::print("soak: touches: {} touches in all\n", soak.touchesMade);
}

}  // namespace brinehold
