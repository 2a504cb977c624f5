#pragma once

#include <functional>

#include "platform/render/Bitmap.h"

namespace brinehold {

/// A picture made at run time: a line of text, a downloaded portrait, a painted map.
/// It reaches the graphics card when it is first drawn, and again after `Apply`.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height);
    /// A picture that can be drawn again whenever it is needed, such as a line of text: once the graphics card has it,
    /// its pixels may leave memory (`ReleasePixels`), and `draw` makes them anew when they are asked for. `draw` must
    /// give a picture of the same size every time.
    Texture(Bitmap bitmap, std::function<Bitmap()> draw);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Draws the pixels again when they were released.
    const Bitmap& Pixels() const;
    /// A texture that can draw itself again lets go of its pixels; any other keeps them, as they are its only copy.
    void ReleasePixels() const;

    /// (0, 0) is the lower left. A read outside the texture gives the nearest edge pixel; a write there is dropped.
    Color GetPixel(int x, int y) const;
    /// A write makes the pixels the texture's own: they are never released or drawn again afterwards.
    void SetPixel(int x, int y, Color color);

    /// Makes the pixels written so far show on screen.
    void Apply() { ++revision; }
    int Revision() const { return revision; }

private:
    int width = 0;
    int height = 0;
    mutable Bitmap bitmap;
    std::function<Bitmap()> draw;
    int revision = 0;
};

}  // namespace brinehold
