#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class Node;

/// Where the solid colliders of sea objects stand this frame, in boxes sorted into squares of the sea. Most shots
/// are nowhere near a ship, and this tells them so without asking the physics, which looks at every collider there
/// is: that keeps a big battle from costing the square of its size.
class ShotBroadPhase {
public:
    /// Takes the boxes of every collider on the layer of sea objects.
    void Build(int layer);
    /// Whether a segment may touch one of those colliders. False means that it touches none.
    bool MayTouch(Vector3 from, Vector3 to) const;
    /// The sea object whose view this is, as it was when the boxes were taken; none for anything else.
    Ref<GameEntity> OwnerOf(const Node& view) const;

private:
    struct Box {
        Vector3 min;
        Vector3 max;
    };

    static std::int64_t KeyOf(int x, int z);
    static int SquareOf(float coordinate);

    std::unordered_map<std::int64_t, std::vector<Box>> squares;
    std::unordered_map<const Node*, Ref<GameEntity>> owners;
};

}  // namespace brinehold
