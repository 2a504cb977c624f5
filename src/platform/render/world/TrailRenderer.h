#pragma once

#include <deque>

#include "platform/render/world/Renderer.h"

namespace brinehold {

class Ribbon;

/// `<trail>`: a band along the way that its node has lately come, narrowing and fading with age.
class TrailRenderer : public Renderer {
public:
    /// Forgets the way so far, as a pooled view must before it appears somewhere else.
    void Clear() { marks.clear(); }

    void Draw(DrawList& list, const Projection& projection) const override;
    Rect ScreenBounds(const Projection& projection) const override;

protected:
    void Configure(const TemplateReader& reader) override;

private:
    struct Mark {
        Vector3 position;
        double time = 0;
    };

    void LateUpdate() override;
    Ribbon Shape(const Projection& projection) const;

    Setting<float> lifetime{this, "lifetime", 0.5f};
    Setting<float> width{this, "width", 0.2f};
    Setting<float> endWidth{this, "endWidth", 0};
    Ref<Sprite> sprite;
    /// Newest first.
    std::deque<Mark> marks;
};

}  // namespace brinehold
