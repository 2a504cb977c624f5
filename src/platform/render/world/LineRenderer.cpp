/*
 * Builds a fresh ribbon from the point list for every draw and every bounds query, so both work
 * from the same joints and a changed field shows at the next call.
 */
#include "platform/render/world/LineRenderer.h"

#include "platform/render/world/Ribbon.h"

namespace brinehold {

REGISTER_ELEMENT("line", LineRenderer);

void LineRenderer::Draw(DrawList& list, const Projection& projection) const {
    Shape(projection).Draw(list, sprite, paint);
}

Rect LineRenderer::ScreenBounds(const Projection& projection) const {
    return Shape(projection).Bounds();
}

void LineRenderer::Configure(const TemplateReader& reader) {
    Renderer::Configure(reader);
    sprite = ReadSprite(reader);
    reader.Read("worldSpace", useWorldSpace);
    reader.Read("loop", loop);
    reader.Read("width", width);
    const auto numbers = reader.Get<std::vector<float>>("points");
    // Points come as flat triples: six numbers make two points, seven are refused.
    if (numbers.size() % 3 != 0) {
        reader.FailValue("points");
    }
    for (std::size_t index = 0; index < numbers.size(); index += 3) {
        points.push_back({numbers.at(index), numbers.at(index + 1), numbers.at(index + 2)});
    }
}

Ribbon LineRenderer::Shape(const Projection& projection) const {
    Ribbon ribbon(projection);
    const auto add = [&](Vector3 point) {
        // Only the point goes through the node's transform; the width stays in world units,
        // whatever the node's scale.
        ribbon.Add(useWorldSpace ? point : GetNode().TransformPoint(point), width, Color::White);
    };
    for (const Vector3 point : points) {
        add(point);
    }
    // The loop is closed by adding the first point again at the end; an empty list has no front to
    // add.
    if (loop && !points.empty()) {
        add(points.front());
    }
    return ribbon;
}

}  // namespace brinehold
