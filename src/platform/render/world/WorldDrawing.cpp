/*
 * Keeps the lists of cameras and renderers and registers one world pass that draws the scene once
 * for each camera. For a camera it culls with Sees, gives each remaining renderer its sort keys,
 * sorts, and then draws from back to front. The renderer list has no meaningful order, because the
 * sort decides it anew in each pass.
 */
#include "platform/render/world/WorldDrawing.h"

#include <algorithm>
#include <compare>
#include <optional>

#include "platform/core/Numbers.h"
#include "platform/core/Reports.h"
#include "platform/render/Graphics.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Clearing.h"
#include "platform/render/world/Renderer.h"

namespace brinehold {

namespace {

// The defaulted comparison goes through the fields in the order they are declared, so moving a
// field changes what covers what.
struct SortKey {
    int layer = 0;
    int order = 0;
    int nearness = 0;
    int height = 0;
    int serial = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// Distances are counted in whole steps, so that rounding cannot swap two parts that stand on the same spot.
SortKey KeyOf(const Sortable& sortable, Vector3 origin, const Projection& projection) {
    constexpr float StepsPerUnit = 256;
    const Vector3 offset = sortable.GetNode().Position() - origin;
    const float distance = Vector3::Dot(offset.WithY(0), projection.view.forward);
    // Negated so that the farther part sorts first: distance 2 gives -512 and distance 1 gives
    // -256. Height counts only when the steps of distance are equal, and the serial settles what
    // is left.
    return {sortable.sortingLayerId, sortable.sortingOrder, Numbers::RoundToInt(-distance * StepsPerUnit),
            Numbers::RoundToInt(offset.y * StepsPerUnit), sortable.Serial()};
}

struct DrawItem {
    SortKey place;
    SortKey placeInGroup;
    const Renderer* renderer = nullptr;
};

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    // Equal serials mean the same unit, whose members are ordered among themselves. Otherwise the
    // units are compared, so nothing from outside can sort in between two members of a group.
    return a.place.serial == b.place.serial ? a.placeInGroup < b.placeInGroup : a.place < b.place;
}

}  // namespace

WorldDrawing::WorldDrawing() {
    Graphics::AddPass(this, DrawPass::World, [this](DrawList& list) {
        for (const Handle<Camera>& camera : Cameras()) {
            Draw(list, *camera);
        }
    });
}

void WorldDrawing::Add(Camera& camera) {
    cameras.push_back(&camera);
}

void WorldDrawing::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

void WorldDrawing::Add(Renderer& renderer) {
    // The renderer remembers its index so that Remove needs no search.
    renderer.listIndex = renderers.size();
    renderers.push_back(&renderer);
}

void WorldDrawing::Remove(Renderer& renderer) {
    // The index may be out of date, so the pointer is compared too, and removing a renderer that
    // is not listed does nothing.
    if (renderer.listIndex < renderers.size() && renderers.at(renderer.listIndex) == &renderer) {
        // The last renderer fills the gap, and its stored index must follow it. This changes the
        // list's order, which is harmless because Draw sorts.
        renderers.back()->listIndex = renderer.listIndex;
        renderers.at(renderer.listIndex) = renderers.back();
        renderers.pop_back();
    }
}

std::vector<Handle<Camera>> WorldDrawing::Cameras() const {
    // Sorts a copy, so `cameras` stays in the order of adding, which the stable sort keeps for
    // cameras of equal order.
    std::vector<Camera*> sorted = cameras;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->order < b->order; });
    return {sorted.begin(), sorted.end()};
}

bool WorldDrawing::Sees(const Camera& camera, const Projection& projection, const Renderer& renderer) {
    return !renderer.isHosted && camera.cullingMask.Contains(renderer.GetNode().Layer()) &&
           renderer.ScreenBounds(projection).Overlaps(Rect::FromMinMax({}, projection.screenSize));
}

void WorldDrawing::Draw(DrawList& list, const Camera& camera) const {
    const Projection projection = camera.GetProjection();
    std::vector<DrawItem> items;
    for (const Renderer* renderer : renderers) {
        if (Sees(camera, projection, *renderer)) {
            // A grouped renderer takes its place in the world from its group. Its own key is
            // measured from the group's position and matters only within the group; for a lone
            // renderer the unit is the renderer itself.
            const Sortable& unit = renderer->group ? static_cast<const Sortable&>(*renderer->group) : *renderer;
            const SortKey placeInGroup = KeyOf(*renderer, unit.GetNode().Position(), projection);
            items.push_back({KeyOf(unit, Vector3::Zero, projection), placeInGroup, renderer});
        }
    }
    std::sort(items.begin(), items.end(), DrawsBefore);

    list.AddSolid(Quad::FromRect(list.Clip()), camera.background);
    const std::optional<Clearing> clearing = Clearing::Current();
    const std::optional<Clearing::OnScreen> opening =
        clearing ? std::optional(clearing->Project(projection)) : std::nullopt;
    for (const DrawItem& item : items) {
        // Noted before drawing so that the fade touches only the vertices that this renderer adds.
        const std::size_t firstVertex = list.Vertices().size();
        Guarded([&] { item.renderer->Draw(list, projection); });
        if (opening && item.renderer->givesWay) {
            list.Fade(firstVertex, [&](Vector2 point) { return opening->Cover(point); });
        }
    }
}

}  // namespace brinehold
