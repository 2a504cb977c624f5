#pragma once

#include "platform/core/Color.h"

namespace brinehold {

class Texture;

/// Painting on textures, as the world panel does to show territories.
namespace Utils {

bool IsSameColor(Color colorA, Color colorB);
/// The mean of the ratios of red, green and blue.
float AmountOfColor(Color color, Color reference);
/// Opaque, with `amount` of `color` in it.
Color ColorsBlend(Color color, Color backColor, double amount);
/// Alpha does not count, and a tie gives `colorB`.
Color ClosestColor(Color target, Color colorA, Color colorB);

/// Stamps the brush `shape`, drawn `2 / scale` times its own size. The brush's green is the territory, which takes
/// `color`, and its blue the border, which takes `borderColor` only outside the territory painted so far.
Texture& ClearTexture(Texture& tex, Color color, Color borderColor, int xCenter, int yCenter, const Texture& shape,
                      float scale);
/// Fills an ellipse that is a fifth wider than it is high.
Texture& ClearTexture(Texture& tex, Color color, int x, int y, int radius);

}  // namespace Utils

}  // namespace brinehold
