/*
 * Draws each slab as a pile of copies of one sprite, set at rising levels between its foot and its
 * head, so that the flat pictures read as a solid. Draw sorts the slabs afresh for the projection
 * at hand and passes them one by one to DrawSlab. Slice holds the geometry for both drawing and
 * ScreenBounds, so a change there moves the picture and its culling bounds together.
 */
#include "platform/render/world/StackRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Facing.h"

namespace brinehold {

REGISTER_ELEMENT("stack", StackRenderer);

namespace {

constexpr float PixelsBetweenSlices = 1.5f;
constexpr int MostSlices = 96;

}  // namespace

void StackRenderer::Draw(DrawList& list, const Projection& projection) const {
    for (const Slab* slab : SlabsBackToFront(projection)) {
        DrawSlab(list, projection, *slab);
    }
}

Rect StackRenderer::ScreenBounds(const Projection& projection) const {
    // Starting from the node's own point gives a stack without slabs a place on screen too.
    Rect bounds = Rect::FromCenter(projection.ToScreen(GetNode().Position()).XY(), {});
    for (const Slab& slab : slabs) {
        // Slice has no swelling at levels 0 and 1, the two measured here, so the margin must allow
        // for the belly between them.
        const float margin = outlineWidth + std::abs(slab.belly);
        bounds = bounds.Union(Slice(projection, slab, 0, margin).Bounds());
        bounds = bounds.Union(Slice(projection, slab, 1, margin).Bounds());
    }
    return bounds;
}

void StackRenderer::Configure(const TemplateReader& reader) {
    Renderer::Configure(reader);
    for (const TemplateReader& element : reader.Elements("slab")) {
        Slab& slab = slabs.emplace_back(Slab{.sprite = ReadSprite(element)});
        if (!slab.sprite) {
            element.FailMissing("sprite");
        }
        element.Read("position", slab.position);
        element.Read("height", slab.height);
        // Read after the position because its default is the slab's own y. The head's scale and
        // colour likewise fall back on the foot's, which must be read first.
        slab.deck = element.Get("deck", slab.position.y);
        element.Read("scale", slab.footScale);
        slab.headScale = element.Get("headScale", slab.footScale);
        element.Read("color", slab.footColor);
        slab.headColor = element.Get("headColor", slab.footColor);
        element.Read("belly", slab.belly);
        element.Read("outlined", slab.outlined);
    }
}

/// Slabs that stand on one level go from far to near, and all of them before any that stands higher.
std::vector<const StackRenderer::Slab*> StackRenderer::SlabsBackToFront(const Projection& projection) const {
    const Transform& world = GetNode().WorldTransform();
    const auto place = [&](const Slab* slab) {
        // The deck decides first. The distance is negated so that farther slabs sort first: on one
        // deck, distances 3 and 5 give -3 and -5, and the slab at 5 is drawn before the other.
        // Ties keep the order of `slabs`.
        return std::pair(slab->deck, -Vector3::Dot(world.MapVector(slab->position.WithY(0)), projection.view.forward));
    };
    std::vector<const Slab*> sorted;
    for (const Slab& slab : slabs) {
        sorted.push_back(&slab);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Slab* a, const Slab* b) { return place(a) < place(b); });
    return sorted;
}

void StackRenderer::DrawSlab(DrawList& list, const Projection& projection, const Slab& slab) const {
    const Vector2 rise = Slice(projection, slab, 1, 0).At(0.5f, 0.5f) - Slice(projection, slab, 0, 0).At(0.5f, 0.5f);
    // A rise of 30 pixels gives 20 steps and so 21 slices, as both ends are drawn. Above 144
    // pixels the cap holds, and the gaps widen instead.
    const int steps = std::clamp(Numbers::RoundToInt(rise.Magnitude() / PixelsBetweenSlices), 0, MostSlices);
    // With no rise to show, the head alone is drawn, which also avoids dividing by zero.
    const auto level = [steps](int step) { return steps == 0 ? 1 : static_cast<float>(step) / steps; };

    const Paint ink{.tint = outlineColor->WithAlpha(paint.tint.a), .silhouette = true};
    // The ink for all levels goes down before any coloured slice. Mixed in with them, the wider
    // silhouette of one slice would cover the colour of the slice below.
    for (int step = 0; slab.outlined && outlineWidth > 0 && step <= steps; ++step) {
        list.AddSprite(slab.sprite, Slice(projection, slab, level(step), outlineWidth), ink);
    }
    for (int step = 0; step <= steps; ++step) {
        Paint slicePaint = paint;
        slicePaint.tint = paint.tint * Color::Lerp(slab.footColor, slab.headColor, level(step));
        list.AddSprite(slab.sprite, Slice(projection, slab, level(step), 0), slicePaint);
    }
}

Quad StackRenderer::Slice(const Projection& projection, const Slab& slab, float level, float margin) const {
    const Transform& world = GetNode().WorldTransform();
    // The swelling is a parabola that is zero at both ends and full at the middle: a belly of 0.2
    // gives 0.15 at level 0.25 and 0.2 at level 0.5.
    const Vector3 lift{0, slab.height * level, slab.belly * 4 * level * (1 - level)};
    const Vector2 size = Vector2::Scale(slab.sprite->WorldSize(), Vector2::Lerp(slab.footScale, slab.headScale, level));
    // Puts the pivot at the plane's origin: a size of (2, 4) with pivot (0.5, 0.25) spans (-1, -1)
    // to (1, 3).
    const Vector2 corner = -Vector2::Scale(size, slab.sprite->pivot);
    const PicturePlane plane{world.MapPoint(slab.position + lift), world.right, world.forward};
    return projection.ToScreen(plane.Corners(Rect::FromMinMax(corner, corner + size).Expanded(margin)));
}

}  // namespace brinehold
