/*
 * Draws a gradient over the whole screen and then a tiled sprite whose repeat and offset are
 * worked out from the projection, so the quad stays on the screen while the pattern follows the
 * world.
 */
#include "platform/render/world/Backdrop.h"

#include "platform/async/Time.h"
#include "platform/render/Sprite.h"

namespace brinehold {

REGISTER_ELEMENT("backdrop", Backdrop);

void Backdrop::Draw(DrawList& list, const Projection& projection) const {
    const Quad screen = Quad::FromRect(ScreenBounds(projection));
    if (top->a > 0 || bottom->a > 0) {
        list.AddGradient(screen, top, bottom);
    }
    const Vector3 anchor = GetNode().Position();
    const float pixelsPerUnit = projection.PixelsPerUnitAt(anchor);
    // Also keeps the tile size below from becoming zero through the scale, as it is a divisor.
    if (!sprite || pixelsPerUnit <= 0) {
        return;
    }
    const Vector2 tile = Vector2::Scale(sprite->WorldSize(), GetNode().LossyScale().XY()) * pixelsPerUnit;
    const Vector2 drift = *scroll * static_cast<float>(Time::ScaledTime()) * pixelsPerUnit;
    const auto inTiles = [tile](Vector2 pixels) { return Vector2{pixels.x / tile.x, pixels.y / tile.y}; };
    // On a screen 1280 pixels wide, a 64 pixel tile repeats 20 times.
    list.AddTiled(sprite, screen, inTiles(projection.screenSize), -inTiles(projection.ToScreen(anchor).XY() + drift),
                  paint);
}

Rect Backdrop::ScreenBounds(const Projection& projection) const {
    return Rect::FromMinMax({}, projection.screenSize);
}

void Backdrop::Configure(const TemplateReader& reader) {
    Renderer::Configure(reader);
    sprite = ReadSprite(reader);
}

}  // namespace brinehold
