#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
class Image;

/// The gauge of a sea marker that fills while the ship lingers beside its target, with the target on the left, and
/// then enters by itself. It runs on the game clock, so an open screen holds it still.
class AutoEntrance {
public:
    /// When the gauge is clamped in the frame: island and stronghold markers clamp after it moved, the others before.
    enum class Clamp { AfterStep, BeforeStep };

    /// The four conditions under which it fills: close (strictly), not under attack, the target on the ship's left and
    /// further than `angle` degrees from the ship's right axis.
    static bool MayFill(const GameEntity& ship, Vector3 target, float sqrDistance, float angle, bool underAttack);
    /// The same for a ship at `shipPosition` whose axes are `forward` and `right`.
    static bool MayFill(Vector3 shipPosition, Vector3 forward, Vector3 right, Vector3 target, float sqrDistance,
                        float angle, bool underAttack);
    /// Turns the ship so that the target lies exactly on its right.
    static void FaceAlongside(const GameEntity& ship, Vector3 target);
    /// Moves `time` by one frame of game time, and answers true when it passed `fullAt`; it is then back at 0 and the
    /// ship faces alongside the target.
    static bool Step(float& time, bool fills, float bound, float fullAt, Clamp clamp, const GameEntity& ship,
                     Vector3 target);
    /// Shown while above 0, filled by `time` over `fullAt`.
    static void Draw(const Handle<Image>& gauge, float time, float fullAt);
    /// The ship and the target apart on the water, ignoring height.
    static Vector3 Flat(Vector3 from, Vector3 to) { return Vector3{to.x - from.x, 0, to.z - from.z}; }
};

}  // namespace brinehold
