/*
 * Answers casts and overlaps in two stages: a cheap test on filter and upright box picks
 * candidates, then `Solid` measures each exactly and the hits are sorted by distance. `Raycast`,
 * `Linecast` and `SphereCast` all end in `SphereCastAll`. `ColliderSet` runs the same sweep over a
 * list that it filtered once.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace brinehold {

namespace {

bool Passes(const Collider& collider, QueryFilter filter) {
    return filter.layers.Contains(collider.GetNode().Layer()) && (!collider.isTrigger || filter.triggers);
}

bool MayReach(const Collider& collider, Vector3 point, float reach) {
    const Vector3 center = collider.WorldSolid().center;
    const Vector3 extents = collider.WorldExtents();
    // Height is left to the exact test. A collider at x 10 with extent 2 is out for a point at 0
    // and reach 7, as 10 is more than 9.
    return std::abs(center.x - point.x) <= extents.x + reach && std::abs(center.z - point.z) <= extents.z + reach;
}

/// The colliders that pass the filter and may be within `reach` of `point`, in the order of their enabling.
std::vector<Collider*> Candidates(QueryFilter filter, Vector3 point, float reach) {
    PhysicsWorld& world = PhysicsWorld::Current();
    std::vector<Collider*> nearby;
    // Both lists are in the order of enabling, so ties come out the same whichever is used.
    const std::vector<Collider*>& pool =
        world.grid.Near(point, reach, world.colliders.size(), nearby) ? nearby : world.colliders;
    std::vector<Collider*> found;
    for (Collider* collider : pool) {
        if (Passes(*collider, filter) && MayReach(*collider, point, reach)) {
            found.push_back(collider);
        }
    }
    return found;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    // A stable sort keeps colliders at equal distance in the order of the candidates.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
}

/// What a cast along `path` meets among the candidates, nearest first.
std::vector<RaycastHit> SweepAll(const std::vector<Collider*>& candidates, const Ray& path, float radius,
                                 float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : candidates) {
        if (const auto contact = collider->WorldSolid().Sweep(path, radius, maxDistance)) {
            hits.push_back({collider, &collider->GetNode(), contact->point, contact->normal, contact->distance});
        }
    }
    SortByDistance(hits);
    return hits;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    // A ball of radius 0 is a point, so one sweep serves both kinds of cast.
    return SphereCast(ray, 0, maxDistance, filter);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, QueryFilter filter) {
    return Raycast({from, to - from}, Vector3::Distance(from, to), filter);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, radius, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    // The sweep adds up distances along the direction, which are world distances only if its
    // length is 1.
    const Ray path{ray.origin, ray.direction.Normalized()};
    // The ball's surface gets `radius` further than its centre. An unlimited cast has an infinite
    // reach, which the grid refuses, so it looks at every collider.
    return SweepAll(Candidates(filter, path.origin, maxDistance + radius), path, radius, maxDistance);
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 center, float radius, QueryFilter filter,
                                                     std::size_t maxCount) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Candidates(filter, center, radius)) {
        // A collider around the centre has distance 0 and so comes among the first.
        const float distance = Vector3::Distance(center, collider->ClosestPoint(center));
        if (distance <= radius) {
            hits.push_back({.collider = collider, .distance = distance});
        }
    }
    SortByDistance(hits);
    std::vector<Handle<Collider>> nearest;
    // The cut follows the sort, so that `maxCount` keeps the nearest rather than the earliest
    // enabled.
    for (std::size_t i = 0; i < std::min(hits.size(), maxCount); ++i) {
        nearest.push_back(hits.at(i).collider);
    }
    return nearest;
}

ColliderSet::ColliderSet(QueryFilter filter) {
    for (Collider* collider : PhysicsWorld::Current().colliders) {
        // The filter is applied only here: a later change of layer or `isTrigger` does not alter
        // the set.
        if (Passes(*collider, filter)) {
            colliders.emplace_back(collider);
        }
    }
}

std::optional<RaycastHit> ColliderSet::Linecast(Vector3 from, Vector3 to) const {
    const float maxDistance = Vector3::Distance(from, to);
    const Ray path{from, (to - from).Normalized()};
    std::vector<Collider*> candidates;
    for (const Handle<Collider>& collider : colliders) {
        // The handle is tested before the collider is touched, as the set may be older than the
        // collider's end.
        if (collider && collider->IsActiveAndEnabled() && MayReach(*collider, from, maxDistance)) {
            candidates.push_back(collider.Get());
        }
    }
    const std::vector<RaycastHit> hits = SweepAll(candidates, path, 0, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

bool Physics::AutoSimulation() {
    return PhysicsWorld::Current().autoSimulation;
}

void Physics::SetAutoSimulation(bool on) {
    PhysicsWorld::Current().autoSimulation = on;
}

}  // namespace brinehold
