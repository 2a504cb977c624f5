#pragma once

#include <vector>

#include "platform/render/world/Renderer.h"

namespace brinehold {

class Ribbon;

/// `<line>`: a band of even width through a list of points.
class LineRenderer : public Renderer {
public:
    void Draw(DrawList& list, const Projection& projection) const override;
    Rect ScreenBounds(const Projection& projection) const override;

    std::vector<Vector3> points;
    /// Whether the points are in the world rather than in the node's space.
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.05f;
    Ref<Sprite> sprite;

protected:
    void Configure(const TemplateReader& reader) override;

private:
    Ribbon Shape(const Projection& projection) const;
};

}  // namespace brinehold
