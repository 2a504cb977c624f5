#pragma once

#include <cstdint>
#include <optional>

#include "platform/physics/ColliderGrid.h"
#include "platform/physics/Solid.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// A shape on a node that rays and overlaps can find, and that blocks moving bodies unless it is a trigger.
/// It counts while it is enabled and active. Sizes are in the node's own space and follow its scale.
class Collider : public Script {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    const Solid& WorldSolid() const;
    /// Half the size of the upright box around `WorldSolid().center`.
    Vector3 WorldExtents() const;
    Vector3 ClosestPoint(Vector3 point) const { return WorldSolid().ClosestPoint(point); }

    Setting<bool> isTrigger{this, "isTrigger"};
    /// The layers whose colliders it neither blocks nor is blocked by.
    Setting<LayerMask> passes{this, "passes"};
    /// Only widens where a touch finds its node, past the node's body: what it holds out, or the air about it. A touch
    /// picks it only where no other such node's body lies along the same ray.
    Setting<bool> reach{this, "reach"};

protected:
    void Reshape();

private:
    friend class ColliderGrid;

    /// Fills in the size for a node of that (positive) scale.
    virtual void Measure(Solid& solid, Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnWorldTransformStale() override;

    Setting<Vector3> center{this, "center"};
    mutable Solid solved;
    mutable Vector3 solvedExtents;
    mutable std::optional<std::uint32_t> solvedVersion;
    GridPlace place;
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    void Measure(Solid& solid, Vector3 scale) const override;

    Setting<Vector3> size{this, "size", Vector3::One};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void Measure(Solid& solid, Vector3 scale) const override;

    Setting<float> radius{this, "radius", 0.5f};
};

/// `Height` is the whole length along the axis, with both round ends.
class CapsuleCollider : public Collider {
public:
    NESTED_NAMED_ENUM(Axis, X, Y, Z);

    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetRadius(float value);
    void SetHeight(float value);

private:
    void Measure(Solid& solid, Vector3 scale) const override;

    Setting<float> radius{this, "radius", 0.5f};
    Setting<float> height{this, "height", 2};
    Setting<Axis> axis{this, "axis", Axis::Y};
};

}  // namespace brinehold
