/*
 * Covers the start and the main loop: arguments are parsed, content files are checked before use,
 * and a real engine runs frames until it is told to stop.
 */
#include "platform/engine/Engine.h"

#include <csignal>
#include <cstdlib>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Errors.h"
#include "platform/device/Assets.h"
#include "platform/engine/ContentCheck.h"
#include "platform/render/Screen.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using EngineTest = ApplicationTest;

TEST_F(EngineTest, ReadsTheCommandLine) {
    const CommandLine line = CommandLine::Parse(
        {"--data-dir", "/tmp/save", "--backend", "https://example.com/", "--size", "800x600", "--quit-after", "1.5"});

    EXPECT_EQ(line.dataFolder, "/tmp/save");
    EXPECT_EQ(line.backendUrl, "https://example.com");
    EXPECT_EQ(line.size.height, 600);
    EXPECT_EQ(line.quitAfterSeconds, 1.5);

    // In turn: an unknown option, a missing value, a size without height, a width of zero, an
    // address that is not for the web, and a negative time.
    const std::vector<std::string> mistakes[] = {
        {"--sise"},
        {"--size"},
        {"--size", "800"},
        {"--size", "0x600"},
        {"--backend", "ftp://a"},
        {"--quit-after", "-1"},
    };
    for (const auto& arguments : mistakes) {
        EXPECT_THROW(CommandLine::Parse(arguments), ArgumentError) << arguments.back();
    }
}

TEST_F(EngineTest, AMalformedFileStopsTheStartWithItsName) {
    for (const char* address : {"art/broken.svg", "views/broken.xml", "maps/broken.json", "settings.json"}) {
        // Without the restart the broken file of the previous round would still be there and could
        // be the one named in the error.
        Restart();
        Assets::Add(address, "<{");
        EXPECT_THAT([] { ContentCheck().Finish(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(address)));
    }
}

TEST_F(EngineTest, RunsFramesInAWindowUntilTheTerminationSignal) {
    // This has to be set before the engine opens its window, and it lets the test run without a
    // display.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    Engine engine("Test", {320, 180});
    bool toldOfQuitting = false;
    Slot<FrameLoop>().quitting.Add(this, [&] { toldOfQuitting = true; });
    Slot<FrameLoop>().On(FramePhase::Update, this, [] {
        if (Time::FrameCount() == 3) {
            std::raise(SIGTERM);
        }
    });

    // No time limit is given, so the signal raised in the third frame is what ends the loop.
    engine.Run(std::nullopt);

    EXPECT_TRUE(toldOfQuitting);
    EXPECT_EQ(Screen::Size(), (Vector2{320, 180}));
    // Three frames have two gaps between them. More than 2/30 of a second, about 0.067, shows that
    // the loop waits between frames.
    EXPECT_GT(Time::RealTime(), 2.0 / 30);
}

}  // namespace
}  // namespace brinehold
