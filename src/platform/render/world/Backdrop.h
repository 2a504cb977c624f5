#pragma once

#include "platform/render/world/Renderer.h"

namespace brinehold {

/// `<backdrop>`: fills the screen with a gradient, and over it repeats a sprite without end. The sprite moves and zooms
/// with the world, so the two make an open sea.
class Backdrop : public Renderer {
public:
    void Draw(DrawList& list, const Projection& projection) const override;
    Rect ScreenBounds(const Projection& projection) const override;

protected:
    void Configure(const TemplateReader& reader) override;

private:
    Ref<Sprite> sprite;
    Setting<Color> top{this, "top", Color::Clear};
    Setting<Color> bottom{this, "bottom", Color::Clear};
    /// World units a second.
    Setting<Vector2> scroll{this, "scroll"};
};

}  // namespace brinehold
