#include "platform/engine/Engine.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <malloc.h>

#include "platform/async/FrameLoop.h"
#include "platform/async/Pacing.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/render/Display.h"
#include "platform/render/Graphics.h"
#include "platform/render/InputQueue.h"
#include "platform/render/Screen.h"

namespace brinehold {

namespace {

using Seconds = std::chrono::duration<double>;

/// Desktops misreport their true density so often that the conventional figure serves better.
constexpr float DotsPerInchOfPoints = 96;
/// Blocks at least this large are mapped on their own and go back to the system as soon as they are freed.
constexpr int LargeBlockBytes = 128 * 1024;
/// The heaps that all threads share, instead of one each.
constexpr int Heaps = 2;

/// The game frees many large blocks as it goes: pictures on their way to the graphics card, files read whole, textures
/// the driver let go of. By default the allocator raises its threshold for mapping a block on its own after each such
/// free, so that later large blocks come from its heap, where freed ones stay in the process. A fixed threshold keeps
/// them apart, and the memory a level held returns to the system when the next one comes. By default each of the
/// game's few dozen threads may also get a heap of its own, whose free memory no other thread can use; they are few
/// and seldom allocate at once, so two heaps serve them all.
void TuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_ARENA_MAX, Heaps);
}

}  // namespace

Engine::Engine(const std::string& title, WindowSize size) {
    TuneAllocator();
    display = Display::OpenWindow(title, size.width, size.height);
    SDL_SetWindowMinimumSize(display->Window(), std::min(size.width, 480), std::min(size.height, 270));
    MeasureScreen();
    // Made before anything else, so that it deals each frame's input before any other listener looks.
    Slot<InputQueue>();
    Slot<GraphicsFacts>() = display->Describe();
    Slot<FrameLoop>().On(FramePhase::Draw, this, [this] {
        display->Present(Graphics::Compose());
        Slot<GraphicsFacts>().textureBytes = display->TextureBytes();
    });
}

Engine::~Engine() = default;

void Engine::Run(std::optional<double> timeLimitSeconds) {
    FrameLoop& loop = Slot<FrameLoop>();
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start;
    FrameSchedule schedule;
    while (!loop.IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        if (timeLimitSeconds && Seconds(now - start).count() >= *timeLimitSeconds) {
            break;
        }
        const double elapsed = Seconds(now - std::exchange(previous, now)).count();
        HandleEvents();
        if (loop.IsPaused()) {
            Time::Skip(elapsed);
        } else {
            loop.Step(elapsed);
        }
        schedule.WaitForNextFrame(loop.targetFrameRate);
    }
    loop.NotifyQuit();
}

void Engine::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        events.Handle(event);
    }
    MeasureScreen();
}

void Engine::MeasureScreen() {
    const Vector2 pixels = display->PixelSize();
    int widthInPoints = 0;
    SDL_GetWindowSize(display->Window(), &widthInPoints, nullptr);
    if (widthInPoints <= 0 || pixels.x <= 0) {
        return;
    }
    events.pixelsPerPoint = pixels.x / static_cast<float>(widthInPoints);
    Screen::Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    Screen::SetDpi(DotsPerInchOfPoints * events.pixelsPerPoint);
}

}  // namespace brinehold
