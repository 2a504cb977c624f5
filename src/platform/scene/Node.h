#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace brinehold {

class Scene;
class Script;
struct TemplateElement;

/// Gives a script's address as some wanted type, or null when it is not one.
using ScriptCast = void* (*)(Script*);

template <class T>
void* CastScript(Script* script) {
    return dynamic_cast<T*>(script);
}

/// A thing in the scene: a named place in the tree that carries scripts. Keep one in a `Handle`.
///
/// A destroyed node is gone from the tree and from every handle at once, but its memory lasts until the end of the
/// frame, so a callback that destroys its own node can finish.
class Node final : public LifetimeOwner {
public:
    /// An empty, active node. Without a parent it is at the top of the scene.
    static Handle<Node> Create(std::string name = {}, const Handle<Node>& parent = {});
    ~Node() override;

    /// Builds this node's part of its template again, with the names, transforms and active flags it has now.
    /// Scripts start from their template values, and what code has added is not copied.
    Handle<Node> Clone(const Handle<Node>& parent) const;
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return !GetLifetime().IsAlive(); }

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    Node* Parent() const;
    Node& Root();
    void SetParent(const Handle<Node>& newParent, bool worldPositionStays = true);
    /// Also true for the node itself.
    bool IsChildOf(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& ChildAt(int index) const;
    /// A snapshot, safe to walk while nodes come and go.
    std::vector<Handle<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Follows child names, as in "deck/mast".
    Handle<Node> Find(std::string_view path) const;
    /// The shallowest descendant of that name, active or not.
    Handle<Node> FindDescendant(std::string_view wanted) const;
    /// Every descendant, shallower ones first.
    std::vector<Node*> Descendants() const;
    /// The names from the top of the scene down to here, for messages.
    std::string Path() const;

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    const Transform& WorldTransform() const;
    Vector3 Position() const { return WorldTransform().origin; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The scale in the world, leaving out any skew.
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void LookAt(Vector3 point) { SetForward(point - Position()); }
    /// Turns about the node's own axes.
    void Rotate(Vector3 angles);
    Vector3 TransformPoint(Vector3 point) const { return WorldTransform().MapPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldTransform().UnmapPoint(point); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    /// Changes whenever the world transform may have; for those who cache something derived from it.
    std::uint32_t TransformVersion() const;

    /// On an active node the script wakes before this returns.
    template <class T, class... Args>
    Handle<T> AddScript(Args&&... args) {
        T* script = new T(std::forward<Args>(args)...);
        AddAndWake(std::unique_ptr<Script>(script));
        return script;
    }

    /// `T` is a script class, or an interface that derives virtually from `LifetimeOwner`.
    template <class T>
    Handle<T> GetScript() const {
        return FindScript<T>();
    }

    /// The same as a bare pointer, for code that runs often and does not keep it.
    template <class T>
    T* FindScript() const {
        return static_cast<T*>(FirstScript(&CastScript<T>));
    }

    template <class T>
    Handle<T> GetOrAddScript() {
        const Handle<T> found = GetScript<T>();
        return found ? found : AddScript<T>();
    }

    /// Searches this node and then its descendants, in hierarchy order.
    template <class T>
    Handle<T> GetScriptInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FirstScriptBelow(&CastScript<T>, includeInactive));
    }

    /// Searches this node and then its ancestors, active or not.
    template <class T>
    Handle<T> GetScriptInParent() const {
        return static_cast<T*>(FirstScriptAbove(&CastScript<T>));
    }

    template <class T>
    std::vector<Handle<T>> GetScripts() const {
        return Filter<T>(Scripts());
    }

    template <class T>
    std::vector<Handle<T>> GetScriptsInChildren(bool includeInactive = false) const {
        return Filter<T>(ScriptsBelow(includeInactive));
    }

    std::vector<Script*> Scripts() const;
    std::vector<Script*> ScriptsBelow(bool includeInactive) const;

private:
    friend class Scene;
    friend class Script;
    friend class TemplateBuilder;

    explicit Node(Scene& scene);

    template <class T>
    static std::vector<Handle<T>> Filter(const std::vector<Script*>& candidates) {
        std::vector<Handle<T>> found;
        for (Script* script : candidates) {
            if (T* match = dynamic_cast<T*>(script)) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    /// The new child is dormant, and nobody is told of it, until `Announce`.
    Node& AddChild(std::string childName);
    void Announce();
    Script& Attach(std::unique_ptr<Script> script);
    void AddAndWake(std::unique_ptr<Script> script);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Script*>& affected);
    void NotifyChildrenChanged();
    void EndLifetimes();
    void InvalidateWorld();
    void CollectScripts(std::vector<Script*>& found, bool includeInactive) const;
    void* FirstScript(ScriptCast cast) const;
    void* FirstScriptBelow(ScriptCast cast, bool includeInactive) const;
    void* FirstScriptAbove(ScriptCast cast) const;

    Scene& scene;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Script>> scripts;
    std::shared_ptr<const TemplateElement> source;
    int layer = Layers::Default;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;
    mutable Transform world;
    mutable Quaternion worldRotation;
    mutable std::uint32_t transformVersion = 0;
    /// When a node is stale, so are all its descendants.
    mutable bool worldIsStale = true;
    /// How many of its scripts want to hear when it goes stale.
    int transformWatchers = 0;
};

}  // namespace brinehold
