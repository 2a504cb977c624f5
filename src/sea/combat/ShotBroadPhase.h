#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class Collider;
class GameEntity;
class Node;

/// Where the solid colliders of sea objects stand this frame, in boxes sorted into squares of the sea. Most shots
/// are nowhere near a ship, and this tells them so without asking the physics, which looks at every collider there
/// is: that keeps a big battle from costing the square of its size.
class ShotBroadPhase {
public:
    /// Takes the boxes of every collider on the layer of sea objects.
    void Build(int layer);
    /// Whether a segment touches one of those colliders, as a line cast on their layer would find, but asking only
    /// the colliders whose boxes it crosses.
    bool Touches(Vector3 from, Vector3 to) const;
    /// The sea object whose view this is, as it was when the boxes were taken; none for anything else.
    Ref<GameEntity> OwnerOf(const Node& view) const;

private:
    struct Box {
        Vector3 min;
        Vector3 max;
        Handle<Collider> collider;
    };

    static std::int64_t KeyOf(int x, int z);
    static int SquareOf(float coordinate);

    std::unordered_map<std::int64_t, std::vector<Box>> squares;
    std::unordered_map<const Node*, Ref<GameEntity>> owners;
};

}  // namespace brinehold
