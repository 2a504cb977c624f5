#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsFacts.h"

struct SDL_Window;

namespace brinehold {

/// A window with its graphics card: where draw lists become pixels. Throws `IoError` when there is no way to draw.
class Display {
public:
    /// A resizable window on the player's desktop.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, int width, int height);
    /// Draws the same pixels without any desktop, for screenshots.
    static std::unique_ptr<Display> OpenOffscreen();
    ~Display();

    SDL_Window* Window() const;
    /// The window's drawable size, which on dense screens exceeds its size on the desktop.
    Vector2 PixelSize() const;

    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list);

    /// How many calls the last picture took on the graphics card.
    int BatchCount() const;
    std::size_t TextureBytes() const;
    GraphicsFacts Describe() const;

private:
    struct Parts;

    explicit Display(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

}  // namespace brinehold
