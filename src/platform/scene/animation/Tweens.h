#pragma once

#include <string_view>

#include "platform/scene/Node.h"
#include "platform/scene/animation/Tween.h"

namespace brinehold {

/// Starts tweens. One that animates a node ends when the node is destroyed, and goes on while it is inactive.
/// They run on engine-scaled time unless told otherwise, and a new one does not cancel an older one.
class Tweens {
public:
    static Tween Move(const Handle<Node>& node, Vector3 worldPosition, float seconds);
    static Tween MoveLocal(const Handle<Node>& node, Vector3 localPosition, float seconds);
    static Tween Scale(const Handle<Node>& node, Vector3 scale, float seconds);
    /// Both take the short way to the Euler angles. For a spin, animate the property "rotation".
    static Tween Rotate(const Handle<Node>& node, Vector3 angles, float seconds);
    static Tween Fade(const Handle<Node>& node, float alpha, float seconds);
    /// Any property that `AnimatedProperty::Find` knows, such as "worldY", "color" or "fill".
    static Tween Property(const Handle<Node>& node, std::string_view name, AnimatedValue to, float seconds);

    /// Both swing about the property's starting value, ever less, and end on it.
    static Tween Punch(const Handle<Node>& node, std::string_view name, AnimatedValue strength, float seconds,
                       int swings = 3);
    static Tween Shake(const Handle<Node>& node, std::string_view name, AnimatedValue strength, float seconds);

    static Tween Value(Owner owner, float from, float to, float seconds, Action<float> apply);
    static Tween Wait(Owner owner, float seconds);
    static Tween Sequence(Owner owner);

    /// Cancels the running tweens that animate a node.
    static void CancelAll(const Handle<Node>& node, bool complete = false);
    static bool IsTweening(const Handle<Node>& node);

    /// Room for this many tweens and sequences running at once; more may still run.
    static void SetCapacity(int tweens, int sequences);
    static int Capacity();
};

}  // namespace brinehold
