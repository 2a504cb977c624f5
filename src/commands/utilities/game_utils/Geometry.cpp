/*
 * Finds what a screen touch means and measures objects. A touch becomes a ray from the camera, the
 * ray a node, the node an entity through the scene system; when that does not settle it, the point
 * where the ray meets the ground plane picks a grid cell. Object bounds are built from the ground
 * areas of an object's sprites, and the UI checks count box corners inside a view.
 */
#include <algorithm>

#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Lists.h"
#include "platform/physics/Physics.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/SpriteRenderer.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold {

namespace {

bool Reaches(const Handle<Collider>& collider) {
    // A hit without a collider counts as one that does not reach.
    return collider && collider->reach;
}

/// Whether a node widens where a touch finds it with a reaching box, as a figure does.
bool HasReach(const Node& node) {
    const std::vector<Handle<Collider>> colliders = node.GetScripts<Collider>();
    return std::ranges::any_of(colliders, Reaches);
}

}  // namespace

Handle<Node> GameUtils::GetInputTarget(Vector2 screenPos, const Handle<Camera>& camera) {
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(camera->ScreenPointToRay(screenPos), 0);
    if (hits.empty()) {
        return nullptr;
    }
    // The box that widens one figure may stand in front of another figure, over that one's body: a touch on a body
    // finds its own figure, as it would were the box not there. Off any body, the box still finds its figure.
    if (Reaches(hits.front().collider)) {
        // With the hits box of A, body of B, body of A, the box is skipped and B is returned. With
        // box of A and then plain ground, the ground has no reaching box of its own, so the loop
        // finds nothing and the first hit, A, stands.
        for (const RaycastHit& hit : hits) {
            if (hit.node && !Reaches(hit.collider) && HasReach(*hit.node)) {
                return hit.node;
            }
        }
    }
    return hits.front().node;
}

Ref<GameEntity> GameUtils::GetInputTarget(Vector2 screenPos, SceneSystem& sceneSystem, const Handle<Camera>& camera) {
    const Handle<Node> target = GetInputTarget(screenPos, camera);
    return target ? sceneSystem.GetEntityWithView(target) : nullptr;
}

Vector3 GameUtils::GetPlaneTouchPos(Vector2 screenPos, const Handle<Camera>& camera) {
    const Ray ray = camera->ScreenPointToRay(screenPos);
    const std::optional<float> distance = ray.DistanceToPlane(Vector3::Up, Vector3::Zero);
    // A ray that misses the plane gives the world origin, which a caller cannot tell from a real
    // touch there.
    return distance ? ray.GetPoint(*distance) : Vector3::Zero;
}

Ref<GameEntity> GameUtils::GetInputTargetOnGrid(Vector2 screenPos, SceneSystem& sceneSystem,
                                                const Handle<Camera>& camera, GridService& gridService,
                                                bool forceOnGrid) {
    const Ref<GameEntity> picked = GetInputTarget(screenPos, sceneSystem, camera);
    // With forceOnGrid, an entity that was hit but has no grid component is passed over for the
    // cell under the touch.
    if (picked && (!forceOnGrid || picked->hasGrid())) {
        return picked;
    }
    const Ref<GameEntity> cell = gridService.GetCell(GetPlaneTouchPos(screenPos, camera));
    // Once a cell is found, its occupant alone decides. The entity that was hit comes back only
    // where there is no cell, so even with forceOnGrid the result may lack a grid component.
    return cell ? cell->cell().occupant : picked;
}

Bounds GameUtils::CalculateObjectBounds(const Handle<Node>& baseObject) {
    const Vector3 position = baseObject->Position();
    // Starts as a single point, so an object without sprites yields a box of no size at its own
    // position, and that position is inside the result in every case.
    Bounds bounds{position, position};
    const Projection projection = Camera::Main()->GetProjection();
    for (const Handle<SpriteRenderer>& sprite : baseObject->GetScriptsInChildren<SpriteRenderer>()) {
        const Rect ground = sprite->GroundBounds(projection);
        // The ground area holds only x and z, so the height of the sprite's node supplies y for
        // both corners.
        const float height = sprite->GetNode().Position().y;
        bounds.Encapsulate(Vector3::FromXZ(ground.Min(), height));
        bounds.Encapsulate(Vector3::FromXZ(ground.Max(), height));
    }
    return bounds;
}

Rect GameUtils::CalculateObjectRect(const Handle<Node>& baseObject) {
    const Bounds bounds = CalculateObjectBounds(baseObject);
    // The rectangle lies on the ground: its y is the world's z, and height is dropped.
    return Rect::FromMinMax(bounds.min.XZ(), bounds.max.XZ());
}

int GameUtils::CountTransformCornersVisibleFrom(Rect viewBounds, RectTransform& rectTransform) {
    // Corners are compared by world x and y, so the view bounds must be given in world space too.
    return Lists::Count(rectTransform.WorldCorners(), [&](Vector3 corner) { return viewBounds.Contains(corner.XY()); });
}

bool GameUtils::IsTransformFullyVisibleFrom(Rect viewBounds, RectTransform& rectTransform) {
    // Both shapes are convex, so four corners inside mean that the whole box is inside.
    return CountTransformCornersVisibleFrom(viewBounds, rectTransform) == 4;
}

}  // namespace brinehold
