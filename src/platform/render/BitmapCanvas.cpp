/*
 * Sets up Cairo over a bitmap's memory; the context is created from the surface, so the surface
 * member must stay declared first.
 */
#include "platform/render/BitmapCanvas.h"

#include <cairo.h>

namespace brinehold {

BitmapCanvas::BitmapCanvas(Bitmap& bitmap)
    : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
              cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {}

}  // namespace brinehold
