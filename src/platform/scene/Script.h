#pragma once

#include <array>
#include <memory>

#include "platform/async/Routine.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/Fields.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

class AnimatedProperties;

/// The base of everything that is attached to a node: presenters, view behaviours, renderers, widgets, colliders.
///
/// A script takes part in the frame by overriding steps. `Awake` runs once, when its node is first active; `OnEnable`
/// and `OnDisable` whenever it starts or stops being both enabled and active; `Start` once, before its first
/// per-frame step; `OnDestroy` only if it ever woke. An exception ends only the step that threw it.
/// A constructor cannot reach the node yet.
class Script : public virtual LifetimeOwner, public FieldOwner {
public:
    Script();
    ~Script() override;

    Node& GetNode() const;

    template <class T>
    Handle<T> GetScript() const {
        return GetNode().GetScript<T>();
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    /// Shows or hides the script's whole node.
    void SetActive(bool active) { GetNode().SetActive(active); }

    /// Owns work that ends when the node is next deactivated. It has already ended while the node is inactive.
    Owner WhileActive();
    /// The routine belongs to `WhileActive()`. The free `::brinehold::StartRoutine` takes any other owner.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::function<Routine()> body);
    /// Drops everything that belongs to `WhileActive()`.
    void StopAllRoutines();

    /// Offers values that tweens and animators may drive by name.
    virtual void DescribeProperties(AnimatedProperties&) {}

protected:
    /// Reads what is not declared as a field. The whole tree exists by now, but scripts further down are not read yet.
    virtual void Configure(const TemplateReader&) {}
    /// Runs once every script of the template has been read, or when code adds the script; also on an inactive node.
    virtual void OnLoaded() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// This node or an ancestor has a new parent. Like the next, it is also told while inactive.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// While watched, the node's place, turn or size in the world may just have changed: by its own move or an
    /// ancestor's. It is told once until someone next asks for the new transform.
    virtual void OnWorldTransformStale() {}
    void WatchWorldTransform(bool on);

private:
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    enum Step { StartStep, FixedStep, UpdateStep, LateStep, StepCount };

    // Override these freely. The versions here take the script off the step's list, so it costs nothing from then on.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    void WakeIfActive();
    void RefreshEnabled();
    void Notify(void (Script::*step)());
    void NotifyDestroyed();
    void End();
    void RunStart();
    void Forgo(Step step);

    struct Membership {
        bool wanted = true;
        /// The place in the scene's list for the step, or -1.
        int index = -1;
    };

    Node* node = nullptr;
    std::unique_ptr<Lifetime> activeSpan;
    std::array<Membership, StepCount> steps;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool destroyed = false;
    bool watchesTransform = false;
};

}  // namespace brinehold
