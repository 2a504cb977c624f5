#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Animator;
class GameEntity;
class RectTransform;

/// The base of every view that floats over an entity: timers, orders, health bars, markers. It is the script on the
/// root of a pooled template, and everything visible goes inside a child named "Container".
class HUD_Object : public Script {
public:
    /// An override calls this first. The container stays hidden until the entity is next found on screen.
    virtual void Setup(const std::string& hudId, const Ref<GameEntity>& owner);
    /// Gives the view back to its pool.
    virtual void CleanUp();
    /// Runs each time the container is shown.
    virtual void OnScreen();
    /// Runs in every frame in which the entity is on screen.
    virtual void UpdateHUD() {}
    /// A tag that is only worth showing whole, such as a pirate's name: where two stand over each other on screen, the
    /// one further back rises above the other.
    virtual bool KeepsApart() const { return false; }
    /// A health plate of a battle: it keeps off the hulls of the ships and forts that carry one, and off the others.
    virtual bool KeepsOffHulls() const { return false; }
    /// Read for a while, as a battle's plate or a countdown is: under the screen's bars and buttons it steps out clear
    /// of them, as a card with a button does, rather than give way or lie on them.
    virtual bool StepsOut() const { return KeepsOffHulls(); }
    /// It hangs over something adrift that the ship takes aboard, whose picture the notes of the sea keep clear of.
    virtual bool OverCargo() const { return false; }
    /// A note of the sea that keeps off the pictures of what is adrift, its own as well, so that a crate is never
    /// hidden under a countdown or a balloon, not even in part.
    virtual bool KeepsOffCargo() const { return OverCargo(); }
    /// The point of the world that it hangs over: its entity's HUD pivot, unless it is drawn a little way from it.
    virtual Vector3 Pivot() const;
    /// Drawn away from its object, as a fog's marker on the fog's edge: it takes its place after every badge that
    /// stands over its own object, so that it never covers one that a player means to tap. It steps out from under
    /// the least part of the screen's HUD or another badge, but no further than its own size; beyond, it gives way.
    virtual bool DrawnAside() const { return false; }
    /// One drawn aside that the player is to tap next: it is placed before the others, and steps as far as it must
    /// rather than giving way, so that it can always be tapped.
    virtual bool StandsOut() const { return false; }
    /// One drawn aside that the player may tap to some end now: it steps as far as it must too, though it is placed
    /// with the rest. The one that stands out is such a one.
    virtual bool MayBeTappedNow() const { return StandsOut(); }
    /// Whether, stepping out from under something, it may be drawn over that place of the screen, in pixels: a fog's
    /// marker stands only over fog or the sea, where a tap on it reaches nothing else.
    virtual bool MayStandOver(Rect /*drawn*/) const { return true; }

    /// A card or balloon in a speech bubble that has had to step away from over its object points its tail at the
    /// object's point on the screen, in pixels, from the edge of the bubble that faces it; with none the tail goes
    /// back to the middle of the bottom edge, as the template has it. Of a HUD with several bubbles, such as an offer
    /// and a refusal, the tail of the one shown points. A HUD without a tail has nothing to do.
    void PointTailAt(std::optional<Vector2> screenPoint);

    Child<Node> Container{this, "Container"};
    /// A badge that stands for its entity: a tap on what it draws is a tap on the entity, not on whatever lies behind
    /// it in the world.
    Setting<bool> tapsOwner{this, "tapsOwner", false};
    std::string id;
    Ref<GameEntity> entity;

protected:
    /// An override calls this first.
    void Awake() override;

    /// May be empty. It gets the trigger "setup" at each `Setup`.
    Handle<Animator> animator;

private:
    /// A bubble's tail, and where and how the template sets it.
    struct Tail {
        Handle<RectTransform> rect;
        Vector2 home;
        Vector3 turn;
    };
    static void PointTail(const Tail& tail, std::optional<Vector2> screenPoint);

    /// Each bubble's tail, looked for the first time one is pointed.
    std::vector<Tail> tails;
    bool tailSought = false;
};

}  // namespace brinehold
