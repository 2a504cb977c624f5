/*
 * Plays random touches on each kind of level and notes as findings the overlays that do not go
 * away, the reports nobody expected and the exceptions that end a level early. The phase either
 * shares the kinds among child processes or touches them in this one, which it does whenever the
 * kinds were named. Children hand back their results only through the lines they print, so the
 * wording printed here and the wording looked for in the logs must change together.
 */
#include <iostream>
#include <set>

#include <fmt/format.h>
#include <sched.h>
#include <sys/wait.h>

#include "Soak.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/device/Files.h"
#include "platform/inject/Injected.h"
#include "platform/render/Input.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"
#include "support/Gallery.h"
#include "support/Player.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/interaction_blocker_panel.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/loading_opaque.h"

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
/// How long the touches of one worker may take before it counts as hung: the whole run takes about an hour.
constexpr auto LongestWorker = std::chrono::hours(3);
/// Reports that the game files by design when a player does something that the backend turns down: rerolling a rival
/// when the ladder has nobody else to offer.
constexpr const char* ExpectedReports[] = {"[PvP] Reroll Opponent Failed."};

// Gives the first open overlay in the order of the list, even if several are up; callers take the
// empty string to mean that none is.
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
void TouchLevel(Soak& soak, std::mt19937_64& luck, Player& player, const std::string& kind, int touches,
                std::set<std::string>& seen) {
    const auto started = std::chrono::steady_clock::now();
    // Counts whole bursts only: if an exception comes at the 85th touch, `done` is still 80, and
    // that is what the finding and the total say.
    int done = 0;
    int reported = 0;
    std::vector<std::string> recent;
    try {
        while (done < touches) {
            // The last burst takes what is left, so 100 touches go as 40, 40 and 20.
            const int burst = std::min(TouchesPerLook, touches - done);
            // Which touches brought an overlay up, and over what, is what a stuck one needs to be found again.
            std::string cause;
            for (int touch = 0; touch < burst; ++touch) {
                // The screen is looked at before and after every single touch, since only the
                // change from no overlay to an overlay tells which touch brought it up.
                const bool wasShown = !OverlayShown(player).empty();
                const std::vector<std::string> made = TouchAtRandom(player, luck, 1);
                recent.insert(recent.end(), made.begin(), made.end());
                if (recent.size() > 4) {
                    // Four gestures are kept, across bursts too, so the cause shows what led up to
                    // the overlay and not just the last touch.
                    recent.erase(recent.begin(), recent.end() - 4);
                }
                if (!wasShown && !OverlayShown(player).empty()) {
                    // If overlays come and go within one burst, the latest to appear overwrites
                    // the cause, as it is the one that may still be up.
                    cause = fmt::format("it came up after {}, with {} open", fmt::join(recent, ", "),
                                        fmt::join(OpenPanels(player), ", "));
                }
            }
            done += burst;
            // A log-in dialog stands in front of the busy overlay and waits for the player, who is the soak.
            if (!OverlayShown(player).empty() && !player.Sees(LogInDialog)) {
                const std::string overlay = OverlayShown(player);
                try {
                    // Running out of time throws a DriverError, caught right here so that the
                    // finding can name the overlay and its cause; the outer handler would know
                    // neither.
                    player.WaitUntil(
                        overlay, [&] { return OverlayShown(player).empty(); }, OverlaySeconds);
                } catch (const DriverError&) {
                    soak.Find("touches", fmt::format("{}: {} stayed up for {} s after {} touches; {}", kind, overlay,
                                                     OverlaySeconds, done, cause.empty() ? "it was up before" : cause));
                    // Ends this level, because an overlay that takes every touch would swallow the
                    // rest; the touches made so far still count below.
                    break;
                }
            }
            for (const char* expected : ExpectedReports) {
                // Taken out before the rest is read, so that these reports are neither counted nor
                // noted as findings.
                player.reports.Take(expected);
            }
            for (const std::string& report : player.reports.TakeAll()) {
                ++reported;
                // One fault tends to be reported at every touch that meets it; the first says enough.
                if (seen.insert(report.substr(0, 160)).second) {
                    // Reports count as the same when their first 160 characters match, and `seen`
                    // is shared by all levels touched in this process, so a fault met on two
                    // levels is noted once. `reported` still counts every one.
                    soak.Find("touches", fmt::format("{} after {} touches: {}", kind, done, report));
                }
            }
        }
    } catch (const std::exception& error) {
        // Whatever else goes wrong ends only this level; the caller goes on with the next kind.
        soak.Find("touches", fmt::format("{} after {} touches: {}", kind, done, error.what()));
    }
    soak.touchesMade += done;
    fmt::print("soak: touches: {}: {} touches, {} reports, {:.0f} s\n", kind, done, reported,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    // Standard output is buffered in blocks when it goes to a log, so without this a worker that
    // is killed could lose the lines it had already printed.
    std::fflush(stdout);
}

// Counts the cores that this process is allowed to run on, which may be fewer than the machine
// has. If the system does not say, the answer is 1, and the phase then starts no workers by
// default.
int SoakCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(1, CPU_COUNT(&cores)) : 1;
}

/// Touches the kinds of level in this process, each with luck of its own, so that a kind touched alone meets what it
/// met in a whole run.
void TouchHere(Soak& soak, const std::vector<std::string>& kinds) {
    const std::vector<std::string> all = TourLevelKinds();
    // Divides by the number of all kinds, not of those asked for, so a kind gets the same number
    // of touches whether it is touched alone or with the others. With 20 kinds, 100,000 touches
    // would be 5,000 each; a remainder is dropped.
    const int each = soak.counts.touches / static_cast<int>(all.size());
    std::set<std::string> seen;
    const std::vector<std::string> missed = TourLevels(
        [&](Player& player, const std::string& kind) {
            // Throws away what was reported before the first touch, so that it is not blamed on
            // the touches.
            player.reports.TakeAll();
            const auto index = static_cast<std::uint64_t>(std::ranges::find(all, kind) - all.begin());
            // The index comes from the full list, so it does not depend on which kinds this
            // process was given: seed 7 and the fourth kind always give 7003. Reordering the list
            // changes the luck of the kinds that move.
            std::mt19937_64 luck(soak.seed * 1'000 + index);
            TouchLevel(soak, luck, player, kind, each, seen);
        },
        std::cout, kinds);
    for (const std::string& miss : missed) {
        soak.Find("touches", fmt::format("a kind of level was not reached: {}", miss));
    }
}

/// Shares the kinds of level among processes of their own, which go side by side, and gathers what they found.
void TouchInWorkers(Soak& soak, const std::vector<std::string>& kinds, int workers) {
    // There are never more shares than kinds, so no worker is started with nothing to touch. Seven
    // kinds among three workers are dealt out in turn as 0, 3, 6, then 1, 4, then 2, 5.
    std::vector<std::vector<std::string>> shares(static_cast<std::size_t>(std::min<int>(workers, kinds.size())));
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        shares.at(index % shares.size()).push_back(kinds.at(index));
    }
    std::vector<std::pair<pid_t, std::filesystem::path>> children;
    for (std::size_t worker = 0; worker < shares.size(); ++worker) {
        const std::filesystem::path log = soak.folder / fmt::format("touches-{}.log", worker);
        const std::vector<std::string> arguments = {"--seed",   std::to_string(soak.seed),
                                                    "--only",   "touches",
                                                    "--levels", fmt::format("{}", fmt::join(shares.at(worker), ","))};
        // All workers are started before the first is awaited; waiting inside this loop would run
        // them one after another.
        children.emplace_back(StartSoakProcess(soak, arguments, log), log);
    }
    // One deadline serves all workers, so waiting for them in turn does not add up to several
    // times the limit.
    const auto deadline = std::chrono::steady_clock::now() + LongestWorker;
    for (std::size_t worker = 0; worker < children.size(); ++worker) {
        const auto& [child, log] = children.at(worker);
        const std::optional<int> status = AwaitProcess(child, deadline);
        const std::string levels = fmt::format("{}", fmt::join(shares.at(worker), ", "));
        bool found = false;
        for (const std::string& line : Strings::Split(Files::ReadIfExists(log).value_or(""), '\n')) {
            constexpr std::string_view Finding = "soak: FOUND in ";
            constexpr std::string_view Total = "soak: touches: ";
            if (line.starts_with(Finding)) {
                // Added to the list directly and not through `Find`, since the line itself is
                // printed below.
                soak.findings.push_back(line.substr(Finding.size()));
                found = true;
            } else if (line.starts_with(Total) && line.ends_with(" touches in all")) {
                // The lines for single levels begin the same way but end differently, so only the
                // worker's closing total is added. The conversion stops at the space after the
                // digits: "5000 touches in all" gives 5000.
                soak.touchesMade += std::stoi(line.substr(Total.size()));
            }
            if (line.starts_with("soak: touches: ") || line.starts_with("soak: FOUND")) {
                fmt::print("{}\n", line);
            }
        }
        if (!status) {
            soak.Find("touches", fmt::format("the touches on {} did not end within {} hours:\n{}", levels,
                                             LongestWorker.count(), LogTail(log)));
        } else if (!found && (!WIFEXITED(*status) || WEXITSTATUS(*status) != EXIT_SUCCESS)) {
            // A bad ending is noted only when the worker left no finding of its own, which would
            // already explain it. The number shown is the raw wait status, in which an exit code
            // of 1 reads as 256.
            soak.Find("touches",
                      fmt::format("the touches on {} ended with status {}:\n{}", levels, *status, LogTail(log)));
        }
    }
}

}  // namespace

// Draws everything from the caller's generator, which moves on with each call, so single touches
// in a row continue one sequence. Adding or removing a roll anywhere changes every gesture after
// it for the same seed.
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
        // Of 100 rolls, 65 are taps, 10 double taps, 5 holds, 12 drags, 3 pinches, 3 wheel turns
        // and 2 the back key.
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
                // The queue is looked up again after every step, and the reference taken above is
                // used only before the gesture's first one, so nothing here relies on the same
                // queue outliving a step.
                Slot<InputQueue>().FingerUp(FirstFinger, point);
                // Gives the release a frame of its own before a second tap presses the same finger
                // down again.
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
                // Moves in equal parts: with 4 frames the finger is at 0.25, 0.5, 0.75 and then
                // exactly at the end, where it is lifted.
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
                // The sign is rolled anew for every frame, so the fingers may jerk about instead
                // of closing steadily. A positive share brings both towards their middle, at the
                // sixth frame by 60% of the way.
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
            // The turn may come out as zero, which leaves just the hover.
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
    const std::vector<std::string> all = TourLevelKinds();
    // One unknown name ends the phase before any level is touched, and the finding lists the names
    // that exist.
    for (const std::string& kind : soak.touchLevels) {
        if (!Lists::Contains(all, kind)) {
            soak.Find("touches", fmt::format("there is no kind of level {}; there are {}", kind, fmt::join(all, ", ")));
            return;
        }
    }
    const std::vector<std::string>& kinds = soak.touchLevels.empty() ? all : soak.touchLevels;
    const int workers = soak.counts.touchWorkers > 0 ? soak.counts.touchWorkers : SoakCores();
    if (workers > 1 && soak.touchLevels.empty()) {
        TouchInWorkers(soak, kinds, workers);
    } else {
        TouchHere(soak, kinds);
    }
    fmt::print("soak: touches: {} touches in all\n", soak.touchesMade);
}

}  // namespace brinehold
