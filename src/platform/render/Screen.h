#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace brinehold {

/// The surface that the game is drawn on, in pixels, with (0, 0) at the lower left. 1920 x 1080 until resized.
namespace Screen {

int Width();
int Height();
Vector2 Size();
float Aspect();

/// Dots per inch.
float Dpi();

/// The part that no notch covers: all of a window.
Rect SafeArea();

/// For the window and for tests.
void Resize(int width, int height);
void SetDpi(float dpi);

}  // namespace Screen

}  // namespace brinehold
