/*
 * Replays one recorded frame with as little work as SDL allows, as a yardstick for the game's own
 * drawing. The constructor opens a window and renderer, builds the picture cache on that renderer,
 * and then turns the frame's commands into runs: vertices that share a texture and a clip. Draw
 * changes none of this; it sends the runs in order, presents, and waits for the driver, so the
 * cost of converting the frame stays out of its time.
 */
#include "BareDrawing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <SDL.h>

namespace brinehold {

namespace {

// Blends colours that already carry their alpha: the source is added whole, and the target is
// first scaled by one minus the source's alpha.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Clamps before the cast, so the result stays within 0 to 255, and adds a half to round: 0.5 gives
// 127.5 + 0.5, which is 128, and 1 gives 255.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void WaitForTheDriver() {
    using Finish = void (*)();
    // Looked up on the first call only; if the driver offers no such function, the pointer stays
    // null and every call returns at once.
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) {
        finish();
    }
}

struct BareDrawing::Run {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
};

BareDrawing::BareDrawing(const DrawList& frame) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(frame.ScreenSize().x), static_cast<int>(frame.ScreenSize().y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer, Premultiplied());
    pictures.emplace(renderer);
    pictures->BeginFrame(frame.ScreenSize());
    Take(frame);
}

BareDrawing::~BareDrawing() {
    // The cache was built on the renderer, so it goes first, and the renderer goes before its
    // window.
    pictures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// All the work that a program with fixed quads would do once, before its first frame.
void BareDrawing::Take(const DrawList& frame) {
    const float height = frame.ScreenSize().y;
    for (const DrawCommand& command : frame.Commands()) {
        // A command with neither sprite nor texture gets an empty region, whose null texture makes
        // SDL fill with the vertex colours alone. A picture that the cache cannot find drops its
        // command.
        const auto region =
            command.sprite || command.texture ? pictures->Find(command) : std::optional(TextureCache::Region());
        if (!region) {
            continue;
        }
        // The frame counts y upwards and SDL downwards: with a height of 1080, a clip whose YMax
        // is 300 starts at row 780. Sides that round to zero become one pixel.
        const SDL_Rect clip{static_cast<int>(std::lround(command.clip.x)),
                            static_cast<int>(std::lround(height - command.clip.YMax())),
                            std::max(1, static_cast<int>(std::lround(command.clip.width))),
                            std::max(1, static_cast<int>(std::lround(command.clip.height)))};
        // Only the last run is compared, which keeps the drawing order: textures A, B, A make
        // three runs, not two.
        if (runs.empty() || runs.back().texture != region->texture || !SDL_RectEquals(&runs.back().clip, &clip)) {
            runs.push_back({region->texture, clip, {}});
            if (region->texture) {
                SDL_SetTextureBlendMode(region->texture, Premultiplied());
            }
        }
        const Rect& area = region->area;
        std::span<const Vertex> triangles =
            std::span(frame.Vertices()).subspan(command.firstVertex, command.vertexCount);
        // The game draws only the cells of a sparse picture that hold something, and so does a program of its own.
        std::vector<Vertex> pieces;
        if (region->sparse) {
            region->sparse->Cut(triangles, pieces);
            triangles = pieces;
        }
        for (const Vertex& vertex : triangles) {
            const float alpha = std::min(vertex.color.a, 1.0f);
            // Half-transparent red becomes (128, 0, 0, 128). An additive command writes alpha 0
            // instead, so the blend leaves the target unscaled and only adds to it. The texture's
            // v is flipped along with y.
            runs.back().vertices.push_back(
                {{vertex.position.x, height - vertex.position.y},
                 {Channel(vertex.color.r * alpha), Channel(vertex.color.g * alpha), Channel(vertex.color.b * alpha),
                  command.additive ? Uint8(0) : Channel(alpha)},
                 {area.x + vertex.uv.x * area.width, area.y + (1 - vertex.uv.y) * area.height}});
        }
    }
}

int BareDrawing::RunCount() const {
    return static_cast<int>(runs.size());
}

void BareDrawing::Draw() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const Run& run : runs) {
        SDL_RenderSetClipRect(renderer, &run.clip);
        SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()), nullptr,
                           0);
    }
    SDL_RenderPresent(renderer);
    WaitForTheDriver();
}

}  // namespace brinehold
