#pragma once

#include "platform/render/Bitmap.h"

namespace brinehold {

/// A picture made at run time: a line of text, a downloaded portrait, a painted map.
/// It reaches the graphics card when it is first drawn, and again after `Apply`.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height);

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const { return bitmap; }

    /// (0, 0) is the lower left. A read outside the texture gives the nearest edge pixel; a write there is dropped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Makes the pixels written so far show on screen.
    void Apply() { ++revision; }
    int Revision() const { return revision; }

private:
    Bitmap bitmap;
    int revision = 0;
};

}  // namespace brinehold
