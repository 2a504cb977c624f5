#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Vertex;

namespace brinehold {

/// Waits until the driver has drawn everything that was sent to the current context. Without a graphics card the
/// driver draws on threads of its own and never holds a program back, so that a frame's cost would otherwise land in
/// later frames, and unfinished frames would pile up in memory.
void WaitForTheDriver();

/// What a minimal program would do to show a frame's quads: its own window and renderer, set up as the game's are,
/// its pictures already on the graphics card, and its vertices ready, one array to a run of quads on one texture.
/// Each frame it only clears, draws the runs and presents.
class BareDrawing {
public:
    /// Takes the quads and pictures of `frame`; the window has the frame's size.
    explicit BareDrawing(const DrawList& frame);
    ~BareDrawing();
    BareDrawing(const BareDrawing&) = delete;
    BareDrawing& operator=(const BareDrawing&) = delete;

    void Draw();
    int RunCount() const;

private:
    struct Run;

    void Take(const DrawList& frame);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<TextureCache> pictures;
    std::vector<Run> runs;
};

}  // namespace brinehold
