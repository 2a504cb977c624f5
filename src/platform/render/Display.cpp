#include "platform/render/Display.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Reports.h"
#include "platform/render/TextureCache.h"

namespace brinehold {

namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw IoError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL's video running. Several may exist at once.
class VideoSystem {
public:
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display to open a window on");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Asked before SDL is, because its search for a desktop prints complaints of its own.
bool MayHaveDesktop() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") ||
           SDL_getenv("XDG_RUNTIME_DIR");
}

/// Without a desktop SDL quietly falls back to a driver that shows nothing, which would look like a hang.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint8 ToByte(float channel) {
    return channel > 0 ? static_cast<Uint8>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

/// A premultiplied colour without alpha covers nothing and only adds light, so additive drawing needs no second mode.
SDL_Color Premultiplied(Color color, bool additive) {
    const float alpha = std::min(color.a, 1.0f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

int ToPixel(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.XMax() >= inner.XMax() && outer.YMax() >= inner.YMax();
}

/// Whether one of the quads is upright, covers the area and is nowhere see-through by its colours.
bool CoversOpaquely(std::span<const Vertex> vertices, const Rect& area) {
    constexpr std::size_t QuadVertices = 6;
    if (vertices.size() % QuadVertices != 0) {
        return false;
    }
    for (std::size_t first = 0; first < vertices.size(); first += QuadVertices) {
        // As a quad is laid: lower left, lower right, upper right, lower left, upper right, upper left.
        const auto corner = [&](std::size_t index) { return vertices[first + index].position; };
        const bool upright = corner(0) == corner(3) && corner(2) == corner(4) && corner(0).x == corner(5).x &&
                             corner(1).x == corner(2).x && corner(0).y == corner(1).y && corner(2).y == corner(5).y;
        const bool solid = std::all_of(vertices.begin() + first, vertices.begin() + first + QuadVertices,
                                       [](const Vertex& vertex) { return vertex.color.a >= 1; });
        if (upright && solid &&
            Encloses(Rect::FromMinMax(Vector2::Min(corner(0), corner(2)), Vector2::Max(corner(0), corner(2))), area)) {
            return true;
        }
    }
    return false;
}

/// Sends a draw list to the graphics card, joining neighbouring commands that share a texture and a clip.
class Batcher {
public:
    Batcher(SDL_Renderer* renderer, const DrawList& list) : renderer(renderer), list(list) {}

    void Add(const DrawCommand& command, const TextureCache::Region& region) {
        if (region.texture != texture || command.clip != clip) {
            Flush();
            texture = region.texture;
            clip = command.clip;
        }
        const Rect& area = region.area;
        const float screenHeight = list.ScreenSize().y;
        std::span<const Vertex> triangles =
            std::span(list.Vertices()).subspan(command.firstVertex, command.vertexCount);
        if (region.sparse) {
            pieces.clear();
            region.sparse->Cut(triangles, pieces);
            triangles = pieces;
        }
        for (const Vertex& vertex : triangles) {
            vertices.push_back({{vertex.position.x, screenHeight - vertex.position.y},
                                Premultiplied(vertex.color, command.additive),
                                {area.x + vertex.uv.x * area.width, area.y + (1 - vertex.uv.y) * area.height}});
        }
    }

    void Flush() {
        if (vertices.empty()) {
            return;
        }
        const SDL_Rect scissor{ToPixel(clip.x), ToPixel(list.ScreenSize().y) - ToPixel(clip.YMax()),
                               std::max(1, ToPixel(clip.XMax()) - ToPixel(clip.x)),
                               std::max(1, ToPixel(clip.YMax()) - ToPixel(clip.y))};
        SDL_RenderSetClipRect(renderer, &scissor);
        if (texture) {
            SDL_SetTextureBlendMode(texture, PremultipliedBlending());
        }
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        vertices.clear();
        ++batchCount;
    }

    int BatchCount() const { return batchCount; }

private:
    SDL_Renderer* renderer;
    const DrawList& list;
    SDL_Texture* texture = nullptr;
    Rect clip;
    std::vector<SDL_Vertex> vertices;
    /// The quads of a sparse picture, cut to its cells.
    std::vector<Vertex> pieces;
    int batchCount = 0;
};

/// Lets the driver draw a presented frame while the game works out the next, and waits for it before anything of the
/// next goes to the driver. A driver whose swap does not wait, such as the offscreen one, would otherwise queue frame
/// after frame for as long as the game outruns it. The software one also keeps each queued frame's textures until it
/// queues another in the same place, and it takes a new place whenever the last is still drawing: a place that was
/// only needed once, such as by a frame of the loading screen, held that screen's pictures until the window closed. A
/// driver without fences is waited for at every frame instead.
class FramePacer {
public:
    FramePacer() {
        if (SDL_GL_GetCurrentContext() == nullptr) {
            return;
        }
        finish = reinterpret_cast<decltype(finish)>(SDL_GL_GetProcAddress("glFinish"));
        if (SDL_GL_ExtensionSupported("GL_ARB_sync") == SDL_TRUE) {
            fenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
            clientWaitSync = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
            deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        }
    }
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;
    ~FramePacer() {
        if (pending != nullptr) {
            deleteSync(pending);
        }
    }

    void BeforeDrawing() {
        if (pending != nullptr) {
            clientWaitSync(pending, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNanoseconds);
            deleteSync(pending);
            pending = nullptr;
        }
    }

    void FramePresented() {
        if (fenceSync == nullptr || clientWaitSync == nullptr || deleteSync == nullptr) {
            if (finish != nullptr) {
                finish();
            }
            return;
        }
        pending = fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

private:
    /// A frame that takes longer is let go rather than freezing the game.
    static constexpr GLuint64 LongestWaitNanoseconds = 1'000'000'000;

    void(APIENTRY* finish)() = nullptr;
    PFNGLFENCESYNCPROC fenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
    PFNGLDELETESYNCPROC deleteSync = nullptr;
    GLsync pending = nullptr;
};

}  // namespace

struct Display::Parts {
    void Open(const std::string& title, int width, int height, Uint32 flags) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      flags | SDL_WINDOW_OPENGL));
        if (!window) {
            Fail("The window could not be opened");
        }
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) {
            Fail("OpenGL is not available");
        }
        cache.emplace(renderer.get());
        pacer.emplace();
    }

    void Draw(const DrawList& list) {
        const std::size_t heldBefore = cache->Bytes();
        cache->BeginFrame(list.ScreenSize());
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        const auto seen = std::span<const DrawCommand>(list.Commands()).subspan(FirstSeen(list));
        cache->Foresee(seen);
        if (cache->Bytes() < heldBefore) {
            LetGoOfDroppedTextures();
        }
        // Every picture goes up before anything is drawn. A driver that draws behind the game, such as the software
        // one, must otherwise set the frame's drawing aside at each upload to a page that it already drew from, and
        // the drawings so set aside hold their textures long after the frame, sometimes until the window closes.
        regions.clear();
        for (const DrawCommand& command : seen) {
            regions.push_back(Find(command));
        }
        Batcher batcher(renderer.get(), list);
        for (std::size_t index = 0; index < seen.size(); ++index) {
            if (regions[index]) {
                batcher.Add(seen[index], *regions[index]);
            }
        }
        batcher.Flush();
        batchCount = batcher.BatchCount();
    }

    /// The software driver keeps the textures that the last frame drew until a draw binds others, although they were
    /// deleted: without this, the loading screen's pictures stayed until the first frame of the level had rasterised
    /// all of its own, some 10 MB more at the highest point of the start. A draw without a texture, of a pixel that
    /// adds nothing under premultiplied blending, sent at once, lets them go before the frame's pictures go up.
    void LetGoOfDroppedTextures() {
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
        SDL_RenderFillRect(renderer.get(), &pixel);
        SDL_RenderFlush(renderer.get());
    }

    std::optional<TextureCache::Region> Find(const DrawCommand& command) {
        std::optional<TextureCache::Region> region;
        Guarded([&] { region = command.sprite || command.texture ? cache->Find(command) : TextureCache::Region(); });
        return region;
    }

    /// The last command that hides the whole screen, such as the loading screen's sky over the level that loads
    /// beneath it: what lies behind is neither drawn nor put on the card.
    std::size_t FirstSeen(const DrawList& list) {
        const Rect screen{0, 0, list.ScreenSize().x, list.ScreenSize().y};
        for (std::size_t index = list.Commands().size(); index-- > 0;) {
            const DrawCommand& command = list.Commands()[index];
            if (command.texture || command.additive || !Encloses(command.clip, screen) ||
                !CoversOpaquely(std::span(list.Vertices()).subspan(command.firstVertex, command.vertexCount), screen)) {
                continue;
            }
            if (!command.sprite) {
                return index;
            }
            if (const std::optional<TextureCache::Region> region = Find(command); region && region->opaque) {
                return index;
            }
        }
        return 0;
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{nullptr, SDL_DestroyRenderer};
    std::optional<TextureCache> cache;
    std::optional<FramePacer> pacer;
    int vSyncCount = 0;
    int batchCount = 0;
    /// The frame's commands' places in the textures, kept from frame to frame for its capacity.
    std::vector<std::optional<TextureCache::Region>> regions;
};

Display::Display(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

Display::~Display() = default;

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    auto parts = MayHaveDesktop() ? std::make_unique<Parts>() : nullptr;
    if (!parts || FellBackToInvisibleDriver()) {
        throw IoError("There is no display to open a window on.");
    }
    parts->Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

std::unique_ptr<Display> Display::OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this display's events, so SDL must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto parts = std::make_unique<Parts>();
    parts->Open("", 16, 16, SDL_WINDOW_HIDDEN);
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

SDL_Window* Display::Window() const {
    return parts->window.get();
}

Vector2 Display::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(parts->renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::size_t Display::TextureBytes() const {
    return parts->cache->Bytes();
}

GraphicsFacts Display::Describe() const {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto ask = [getString](GLenum name) {
        const GLubyte* text = getString ? getString(name) : nullptr;
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    };
    SDL_RendererInfo info{.name = ""};
    SDL_GetRendererInfo(parts->renderer.get(), &info);
    return {.api = info.name, .deviceName = ask(GL_RENDERER), .vendor = ask(GL_VENDOR), .version = ask(GL_VERSION)};
}

void Display::Present(const DrawList& list) {
    // A driver without vertical sync keeps showing frames at once, which is the setting's fallback anyway.
    if (const int wanted = Slot<FrameLoop>().vSyncCount; wanted != parts->vSyncCount) {
        SDL_RenderSetVSync(parts->renderer.get(), wanted > 0 ? 1 : 0);
        parts->vSyncCount = wanted;
    }
    parts->pacer->BeforeDrawing();
    parts->Draw(list);
    SDL_RenderPresent(parts->renderer.get());
    parts->pacer->FramePresented();
}

Bitmap Display::Capture(const DrawList& list) {
    SDL_Renderer* renderer = parts->renderer.get();
    Bitmap bitmap(ToPixel(list.ScreenSize().x), ToPixel(list.ScreenSize().y));
    const GpuTexture target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        Fail("The screenshot could not be drawn");
    }
    parts->pacer->BeforeDrawing();
    parts->Draw(list);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4) !=
        0) {
        Fail("The screenshot could not be read");
    }
    return bitmap;
}

int Display::BatchCount() const {
    return parts->batchCount;
}

}  // namespace brinehold
