#pragma once

#include <vector>

#include "platform/render/world/Renderer.h"

namespace brinehold {

/// `<stack>`: a solid that turns properly, such as a ship, made of top-view sprites that are each pulled upwards into a
/// slab and outlined in ink. The top of each sprite points along the node's z axis.
class StackRenderer : public Renderer {
public:
    /// One `<slab>`. Its scale and colour change evenly from its foot to its head.
    struct Slab {
        Ref<Sprite> sprite;
        /// Where the sprite's pivot lies at the foot, in the node's space.
        Vector3 position;
        float height = 0;
        /// The level that it sorts on, which is its own unless it hangs on something, as a sail does on a mast.
        float deck = 0;
        Vector2 footScale = Vector2::One;
        Vector2 headScale = Vector2::One;
        Color footColor = Color::White;
        Color headColor = Color::White;
        /// How far the middle swells along z, as a sail does in the wind.
        float belly = 0;
        bool outlined = true;
    };

    void Draw(DrawList& list, const Projection& projection) const override;
    Rect ScreenBounds(const Projection& projection) const override;

    std::vector<Slab> slabs;

protected:
    void Configure(const TemplateReader& reader) override;

private:
    std::vector<const Slab*> SlabsBackToFront(const Projection& projection) const;
    void DrawSlab(DrawList& list, const Projection& projection, const Slab& slab) const;
    /// The cut through a slab at `level`, from 0 at its foot to 1 at its head, widened by `margin` on every side.
    Quad Slice(const Projection& projection, const Slab& slab, float level, float margin) const;

    /// In world units.
    Setting<float> outlineWidth{this, "outline", 0.035f};
    Setting<Color> outlineColor{this, "outlineColor", Color::FromRgb(0x3B2412)};
};

}  // namespace brinehold
