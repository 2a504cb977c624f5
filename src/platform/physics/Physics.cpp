#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace brinehold {

namespace {

/// The colliders that pass the filter and may be within `reach` of `point`.
std::vector<Collider*> Candidates(QueryFilter filter, Vector3 point, float reach) {
    std::vector<Collider*> found;
    for (Collider* collider : PhysicsWorld::Current().colliders) {
        if (!filter.layers.Contains(collider->GetNode().Layer()) || (collider->isTrigger && !filter.triggers)) {
            continue;
        }
        const Vector3 center = collider->WorldSolid().center;
        const Vector3 extents = collider->WorldExtents();
        if (std::abs(center.x - point.x) <= extents.x + reach && std::abs(center.z - point.z) <= extents.z + reach) {
            found.push_back(collider);
        }
    }
    return found;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    return SphereCast(ray, 0, maxDistance, filter);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    return SphereCastAll(ray, 0, maxDistance, filter);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, QueryFilter filter) {
    return Raycast({from, to - from}, Vector3::Distance(from, to), filter);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, radius, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const Ray path{ray.origin, ray.direction.Normalized()};
    std::vector<RaycastHit> hits;
    for (Collider* collider : Candidates(filter, path.origin, maxDistance + radius)) {
        if (const auto contact = collider->WorldSolid().Sweep(path, radius, maxDistance)) {
            hits.push_back({collider, &collider->GetNode(), contact->point, contact->normal, contact->distance});
        }
    }
    SortByDistance(hits);
    return hits;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 center, float radius, QueryFilter filter,
                                                     std::size_t maxCount) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Candidates(filter, center, radius)) {
        const float distance = Vector3::Distance(center, collider->ClosestPoint(center));
        if (distance <= radius) {
            hits.push_back({.collider = collider, .distance = distance});
        }
    }
    SortByDistance(hits);
    std::vector<Handle<Collider>> nearest;
    for (std::size_t i = 0; i < std::min(hits.size(), maxCount); ++i) {
        nearest.push_back(hits.at(i).collider);
    }
    return nearest;
}

bool Physics::AutoSimulation() {
    return PhysicsWorld::Current().autoSimulation;
}

void Physics::SetAutoSimulation(bool on) {
    PhysicsWorld::Current().autoSimulation = on;
}

}  // namespace brinehold
