#pragma once

#include <memory>

#include "platform/render/Bitmap.h"

struct _cairo;
struct _cairo_surface;

namespace brinehold {

using CairoSurface = std::unique_ptr<_cairo_surface, void (*)(_cairo_surface*)>;

/// A Cairo context that draws into a bitmap's own pixels, which must outlive it.
class BitmapCanvas {
public:
    explicit BitmapCanvas(Bitmap& bitmap);

    _cairo* Context() const { return context.get(); }
    _cairo_surface* Surface() const { return surface.get(); }

private:
    CairoSurface surface;
    std::unique_ptr<_cairo, void (*)(_cairo*)> context;
};

}  // namespace brinehold
