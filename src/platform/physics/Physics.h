#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/physics/Collider.h"

namespace brinehold {

struct RaycastHit {
    Handle<Collider> collider;
    /// The collider's node.
    Handle<Node> node;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = true;
};

/// Finds colliders in all three dimensions, where they stand right now, whether or not the simulation runs.
/// A cast does not see a collider in which it starts. Lists come nearest first; equals in the order of their enabling.
class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, QueryFilter filter = {});
    static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter = {});
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Unlimited,
                                                QueryFilter filter = {});
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Unlimited,
                                                 QueryFilter filter = {});
    static std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {},
                                                       std::size_t maxCount = std::numeric_limits<std::size_t>::max());

    /// While it is off, bodies stand still. It starts on.
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
};

/// The colliders that pass a filter, picked out once so that many queries within one step need not look at every
/// collider there is. A query answers as `Physics` would, where the colliders stand then; one disabled since is passed
/// over, and one enabled since is not seen.
class ColliderSet {
public:
    explicit ColliderSet(QueryFilter filter);

    std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to) const;

private:
    std::vector<Handle<Collider>> colliders;
};

}  // namespace brinehold
