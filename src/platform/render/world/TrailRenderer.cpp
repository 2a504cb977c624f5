/*
 * Records where the node has been as timed marks and turns them into a ribbon on demand.
 * LateUpdate drops old marks and adds new ones, while Draw and ScreenBounds both build their
 * ribbon through Shape.
 */
#include "platform/render/world/TrailRenderer.h"

#include "platform/async/Time.h"
#include "platform/core/Maths.h"
#include "platform/render/world/Ribbon.h"

namespace brinehold {

REGISTER_ELEMENT("trail", TrailRenderer);

namespace {

constexpr float LeastStep = 0.05f;

}  // namespace

void TrailRenderer::Draw(DrawList& list, const Projection& projection) const {
    Shape(projection).Draw(list, sprite, paint);
}

Rect TrailRenderer::ScreenBounds(const Projection& projection) const {
    return Shape(projection).Bounds();
}

void TrailRenderer::Configure(const TemplateReader& reader) {
    Renderer::Configure(reader);
    sprite = ReadSprite(reader);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::ScaledTime();
    // New marks enter at the front, so the oldest is at the back and the loop can stop at the
    // first one still young enough.
    while (!marks.empty() && now - marks.back().time > lifetime) {
        marks.pop_back();
    }
    const Vector3 position = GetNode().Position();
    if (marks.empty() || Vector3::Distance(marks.front().position, position) >= LeastStep) {
        marks.push_front({position, now});
    }
}

Ribbon TrailRenderer::Shape(const Projection& projection) const {
    Ribbon ribbon(projection);
    // Begins at the node's present place, so that the band reaches it even when it has moved less
    // than LeastStep since the last mark.
    ribbon.Add(GetNode().Position(), width, Color::White);
    for (const Mark& mark : marks) {
        // With a lifetime of 0.5, a mark 0.2 seconds old has age 0.4 and so alpha 0.6.
        const float age = Maths::InverseLerp(0, lifetime, static_cast<float>(Time::ScaledTime() - mark.time));
        ribbon.Add(mark.position, Maths::Lerp(width, endWidth, age), Color::White.WithAlpha(1 - age));
    }
    return ribbon;
}

}  // namespace brinehold
