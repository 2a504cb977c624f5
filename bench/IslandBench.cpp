/*
 * Measures the camp in four ways: the logic of a frame at two sizes, the logic while a log is
 * dragged, the drawing against a bare loop, and the memory after many level changes. BenchIsland
 * runs them in that order on one full camp. The drawing is measured while that camp is still open,
 * and the level changes come last because they leave it.
 */
#include <array>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fmt/format.h>

#include "BareDrawing.h"
#include "Benches.h"
#include "BusyCamp.h"
#include "Figures.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"

namespace brinehold {

namespace {

constexpr double FrameBudgetMs = 33;
constexpr int FullCamp = 500;
constexpr int Frames = 300;

// Runs 30 untimed frames first, so that the costs of the first steps stay out of the mean of the
// 300 that follow.
double MeanFrameMs(const std::function<void()>& frame) {
    for (int warmUp = 0; warmUp < 30; ++warmUp) {
        frame();
    }
    std::vector<double> samples;
    for (int index = 0; index < Frames; ++index) {
        samples.push_back(TimeMs(frame));
    }
    return Mean(samples);
}

// Stops the bench when the grid had no room for all the objects, since the figures would then
// describe a smaller camp than the one they are named for.
BusyCamp& Full(BusyCamp& camp) {
    if (camp.Objects() < FullCamp) {
        throw std::runtime_error(fmt::format("The camp took only {} objects of {}.", camp.Objects(), FullCamp));
    }
    return camp;
}

/// The game's whole drawing of a frame, and the bare loop's drawing of the same quads, side by side.
void MeasureDrawing(Figures& figures) {
    Slot<FrameLoop>().vSyncCount = 0;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const std::unique_ptr<Display> display = Display::OpenWindow("bench", 1920, 1080);
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        display->Present(Graphics::Compose());
    }
    // Takes its quads from a single composed frame and repeats them, while the game composes anew
    // for every frame it presents.
    BareDrawing bare(Graphics::Compose());
    Tell(fmt::format("drawing: {} batches in the game, {} runs in the bare loop, through {}", display->BatchCount(),
                     bare.RunCount(), display->Describe().api));
    // Each sample is a run of frames, as in play, and each frame ends when the driver has drawn it.
    const auto game = [&] {
        display->Present(Graphics::Compose());
        WaitForTheDriver();
    };
    const auto plain = [&] { bare.Draw(); };
    // Twelve samples for each side, of five frames each.
    const SideBySide drawn(12, game, plain, 5);
    std::vector<double> composing;
    for (int frame = 0; frame < 100; ++frame) {
        // Composes without presenting, to tell how much of the game's time goes into the draw
        // list. This is only a remark and has no limit.
        composing.push_back(TimeMs([] { Graphics::Compose(); }));
    }
    Tell(fmt::format("drawing: {:.3f} ms against {:.3f} ms, of which {:.3f} ms fill the draw list", drawn.game,
                     drawn.bare, Median(composing)));
    figures.Limit("camp_drawn_frame_ratio", drawn.Ratio(), 1.5);
}

/// A player who sails back and forth should not use more memory for it once every kind of level has been seen.
void MeasureLevelChanges(Figures& figures, BusyCamp& camp) {
    const std::array<std::string, 3> levels{"island_level_0", "zone_level_0_rev", "camp_island_level"};
    std::size_t afterTen = 0;
    for (int change = 1; change <= 100; ++change) {
        // Both readings fall on the same level: 10 and 100 each leave 1 when divided by 3, which
        // is zone_level_0_rev. Other counts could compare two different levels and mistake their
        // difference for growth.
        camp.Visit(levels.at(static_cast<std::size_t>(change) % levels.size()));
        if (change == 10) {
            afterTen = ResidentBytes();
        }
    }
    const std::size_t afterHundred = ResidentBytes();
    Tell(fmt::format("level changes: {:.1f} MB resident after 10, {:.1f} MB after 100", afterTen / 1e6,
                     afterHundred / 1e6));
    // Allows 5 percent of growth: 200 MB after ten changes may become 210 MB after a hundred.
    figures.Limit("memory_100_against_10_level_changes", static_cast<double>(afterHundred) / afterTen, 1.05);
}

}  // namespace

void BenchIsland(Figures& figures) {
    double quarter = 0;
    {
        // The block ends this camp of 125 objects before the full one is built, so the two never
        // exist together.
        BusyCamp camp(FullCamp / 4);
        quarter = MeanFrameMs([&] { camp.Step(); });
    }
    BusyCamp camp(FullCamp);
    Full(camp);
    const double full = MeanFrameMs([&] { camp.Step(); });
    Tell(fmt::format("camp: {:.3f} ms a frame with {} objects, {:.3f} ms with {}", quarter, FullCamp / 4, full,
                     FullCamp));
    // A twentieth of the 33 ms budget, which is 1.65 ms a frame.
    figures.Limit("camp_logic_share", full / FrameBudgetMs, 0.05);
    // Four times the objects may cost up to five times as much: 0.2 ms for the quarter allows 1 ms
    // for the full camp. Work that grows with the square of the count would come near sixteen
    // times.
    figures.Limit("camp_growth_4x_objects", full / quarter, 5);

    camp.PickUpALog();
    const double dragging = MeanFrameMs([&] { camp.Wave(); });
    figures.Limit("camp_logic_share_dragging", dragging / FrameBudgetMs, 0.05);
    camp.Drop();

    MeasureDrawing(figures);
    MeasureLevelChanges(figures, camp);
}

}  // namespace brinehold
