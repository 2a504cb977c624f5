/*
 * Turns box, sphere and capsule settings into world-space solids and keeps the physics world's
 * list and grid in step with the enabled ones. WorldSolid runs the subclass's Measure again only
 * when the node's transform version has changed or Reshape has dropped the cached result.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace brinehold {

REGISTER_SCRIPT(BoxCollider);
REGISTER_SCRIPT(SphereCollider);
REGISTER_SCRIPT(CapsuleCollider);

namespace {

float Largest(Vector3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}

}  // namespace

void Collider::SetCenter(Vector3 value) {
    center = value;
    Reshape();
}

const Solid& Collider::WorldSolid() const {
    const Node& node = GetNode();
    if (solvedVersion != node.TransformVersion()) {
        const Vector3 scale = node.LossyScale();
        solved = {node.TransformPoint(center), node.Rotation()};
        // Measure gets the scale without signs, so a mirrored node keeps its size: (-2, 1, 3)
        // becomes (2, 1, 3).
        Measure(solved, Vector3::Max(scale, -scale));
        // An unscaled capsule with height 1 and radius 1 gives 0.5 - 1 = -0.5, which becomes 0 and
        // leaves a sphere.
        solved.halfSize = Vector3::Max(solved.halfSize, Vector3::Zero);
        solved.radius = std::max(solved.radius, 0.0f);
        solvedExtents = solved.Extents();
        solvedVersion = node.TransformVersion();
    }
    return solved;
}

Vector3 Collider::WorldExtents() const {
    WorldSolid();
    return solvedExtents;
}

void Collider::Reshape() {
    // A new shape leaves the transform version as it was, so the cache must be dropped here.
    solvedVersion.reset();
    if (IsActiveAndEnabled()) {
        PhysicsWorld::Current().grid.Moved(*this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.colliders.push_back(this);
    world.grid.Add(*this);
    WatchWorldTransform(true);
}

void Collider::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    std::erase(world.colliders, this);
    world.grid.Remove(*this);
    WatchWorldTransform(false);
}

void Collider::OnWorldTransformStale() {
    PhysicsWorld::Current().grid.Moved(*this);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    Reshape();
}

void BoxCollider::Measure(Solid& solid, Vector3 scale) const {
    solid.halfSize = Vector3::Scale(size, scale) / 2;
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

void SphereCollider::Measure(Solid& solid, Vector3 scale) const {
    solid.radius = radius * Largest(scale);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Reshape();
}

void CapsuleCollider::Measure(Solid& solid, Vector3 scale) const {
    const Vector3 along = axis == Axis::X ? Vector3::Right : axis == Axis::Y ? Vector3::Up : Vector3::Forward;
    // Only the scales across the axis count for the radius. Along Y with scale (2, 5, 3), radius
    // 0.5 and height 2 give a radius of 1.5 and a half length of 2 * 5 / 2 - 1.5 = 3.5 without the
    // caps.
    solid.radius = radius * Largest(Vector3::Scale(scale, Vector3::One - along));
    solid.halfSize = along * (height * Vector3::Dot(scale, along) / 2 - solid.radius);
}

}  // namespace brinehold
