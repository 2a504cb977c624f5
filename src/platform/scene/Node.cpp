/*
 * Implements the scene tree, in which each parent owns its children and a node moves by handing
 * over that ownership. Whether a node is active is derived from its own flag and its parent's
 * state, then spread downwards before any script hears of it. World transforms are cached: a
 * change marks the subtree stale, and the next read recomputes what it needs. Callbacks may change
 * the tree while it is being walked, so loops that call scripts run over snapshots.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/async/Routine.h"
#include "platform/core/Errors.h"
#include "platform/core/Maths.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Script.h"
#include "platform/scene/templates/TemplateBuilder.h"

namespace brinehold {

namespace {

float Ratio(float wanted, float present) {
    // A scale of 0 cannot be corrected by any factor, so it is left alone.
    return present == 0 ? 1 : wanted / present;
}

}  // namespace

Node::Node(Scene& scene) : scene(scene) {}

Node::~Node() = default;

Handle<Node> Node::Create(std::string name, const Handle<Node>& parent) {
    Node& node = Scene::Current().NodeOrTop(parent).AddChild(std::move(name));
    // Comes after AddChild has set the name and parent, so callbacks find the node in place.
    node.Announce();
    return &node;
}

Handle<Node> Node::Clone(const Handle<Node>& parent) const {
    if (!source) {
        throw InvalidOperationError(fmt::format("\"{}\" was not made from a template and cannot be cloned", Path()));
    }
    return TemplateBuilder::Build(source, {.parent = parent}, this);
}

void Node::Destroy() {
    if (dying || IsDestroyed()) {
        return;
    }
    // SpreadActive treats a dying node as inactive, so the refresh switches off the whole subtree
    // before the scripts hear of their destruction. The flag also turns a repeated Destroy from a
    // callback into a no-op.
    dying = true;
    RefreshActive();
    for (Script* script : ScriptsBelow(true)) {
        // An earlier callback may have moved part of the tree to safety, or destroyed an ancestor.
        if (script->GetNode().IsChildOf(*this)) {
            script->NotifyDestroyed();
        }
    }
    // If a callback destroyed an ancestor, this node's lifetime has ended with it and there is
    // nothing left to detach.
    if (IsDestroyed()) {
        return;
    }
    // Kept because Detach clears `parent`, and the notification comes last.
    Node* formerParent = parent;
    EndLifetimes();
    scene.Bury(Detach());
    formerParent->NotifyChildrenChanged();
}

void Node::DestroyChildren() {
    for (const Handle<Node>& child : Children()) {
        // Destroying one child can run callbacks that destroy its siblings, whose handles in the
        // snapshot are then empty.
        if (child) {
            child->Destroy();
        }
    }
}

void Node::EndLifetimes() {
    EndLifetime();
    for (const auto& script : scripts) {
        script->End();
    }
    for (const auto& child : children) {
        child->EndLifetimes();
    }
}

void Node::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) {
        throw ArgumentError(fmt::format("There is no layer {}", value));
    }
    layer = value;
}

void Node::SetLayerRecursively(int value) {
    // Checks the value before any child is touched, so a bad number changes nothing in the
    // subtree.
    SetLayer(value);
    for (const auto& child : children) {
        child->SetLayerRecursively(value);
    }
}

void Node::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    RefreshActive();
    // The parent hears of a switched child even if the child's state in the hierarchy stays the
    // same.
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

/// All flags settle before any callback runs, and everything wakes before anything is enabled.
void Node::RefreshActive() {
    std::vector<Script*> affected;
    SpreadActive(affected);
    for (Script* script : affected) {
        script->WakeIfActive();
    }
    for (Script* script : affected) {
        script->RefreshEnabled();
    }
}

void Node::SpreadActive(std::vector<Script*>& affected) {
    const bool active = activeSelf && !dying && parent && parent->activeInHierarchy;
    // The children's flags derive from this one, so if it stays the same, theirs do too and the
    // walk can stop.
    if (active == activeInHierarchy) {
        return;
    }
    activeInHierarchy = active;
    for (const auto& script : scripts) {
        affected.push_back(script.get());
        if (!active) {
            script->StopAllRoutines();
        }
    }
    for (const auto& child : children) {
        child->SpreadActive(affected);
    }
}

Node* Node::Parent() const {
    // Hides the scene's top node from callers. Root and Path rely on this to end at the node just
    // below it, while the raw `parent` still points to the top.
    return parent == &scene.Top() ? nullptr : parent;
}

Node& Node::Root() {
    return Parent() ? Parent()->Root() : *this;
}

void Node::SetParent(const Handle<Node>& newParent, bool worldPositionStays) {
    Node& target = scene.NodeOrTop(newParent);
    if (dying || IsDestroyed() || &target == parent) {
        return;
    }
    // IsChildOf counts the node itself, so this also refuses to make a node its own parent.
    if (target.IsChildOf(*this)) {
        throw ArgumentError(fmt::format("\"{}\" cannot be put under itself", Path()));
    }
    // The world pose must be read while the old parent is still in place.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Node* formerParent = parent;
    target.children.push_back(Detach());
    parent = &target;
    InvalidateWorld();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // Measured after the rotation is restored, so that both scales refer to the same axes. If
        // the scale was 2 and is now 4, the local scale is halved.
        const Vector3 now = LossyScale();
        const Vector3 change{Ratio(scale.x, now.x), Ratio(scale.y, now.y), Ratio(scale.z, now.z)};
        SetLocalScale(Vector3::Scale(localScale, change));
    }
    formerParent->NotifyChildrenChanged();
    for (Script* script : ScriptsBelow(true)) {
        script->Notify(&Script::OnParentChanged);
    }
    // Only now does activity follow the new parent, after the scripts have been told of the move.
    Announce();
}

// Tells no one about the new child; Create follows it with Announce.
Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(scene));
    child.name = std::move(childName);
    child.parent = this;
    return child;
}

void Node::Announce() {
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a parent. The caller receives sole ownership, so dropping the result would delete the
    // node.
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::NotifyChildrenChanged() {
    // Walks a copy, since a callback may add scripts to this node.
    for (Script* script : Scripts()) {
        script->Notify(&Script::OnChildrenChanged);
    }
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Node& Node::ChildAt(int index) const {
    return *children.at(index);
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> snapshot;
    for (const auto& child : children) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

int Node::SiblingIndex() const {
    int index = 0;
    while (parent && parent->children.at(index).get() != this) {
        ++index;
    }
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    Node* sameParent = parent;
    std::unique_ptr<Node> self = Detach();
    parent = sameParent;
    // The list is one shorter after Detach, so its count is the last valid place: moving A in A,
    // B, C to index 5 clamps to 2 and gives B, C, A.
    parent->children.insert(parent->children.begin() + Maths::Clamp(index, 0, parent->ChildCount()), std::move(self));
    parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

Handle<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name == path.substr(0, slash)) {
            // Only the first child with a matching name is followed; if the rest of the path is
            // not below it, a sibling of the same name is not tried.
            return slash == path.npos ? Handle<Node>(child.get()) : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

Handle<Node> Node::FindDescendant(std::string_view wanted) const {
    for (Node* node : Descendants()) {
        if (node->name == wanted) {
            return node;
        }
    }
    return {};
}

std::vector<Node*> Node::Descendants() const {
    std::vector<Node*> found;
    const Node* next = this;
    // `found` serves as both result and queue, which gives the nodes level by level: children A
    // and B with C under A come out as A, B, C. FindDescendant therefore returns a match from the
    // highest level that has one.
    for (std::size_t visited = 0; next; ++visited) {
        for (const auto& child : next->children) {
            found.push_back(child.get());
        }
        next = visited < found.size() ? found.at(visited) : nullptr;
    }
    return found;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void Node::SetLocalPosition(Vector3 position) {
    if (position != localPosition) {
        localPosition = position;
        InvalidateWorld();
    }
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (rotation != localRotation) {
        localRotation = rotation;
        InvalidateWorld();
    }
}

void Node::SetLocalScale(Vector3 scale) {
    if (scale != localScale) {
        localScale = scale;
        InvalidateWorld();
    }
}

void Node::InvalidateWorld() {
    // A stale node has a stale subtree, since reading a child's transform refreshes its ancestors
    // first. Several changes between two reads therefore cost one walk and reach the watchers
    // once.
    if (worldIsStale) {
        return;
    }
    worldIsStale = true;
    if (transformWatchers > 0) {
        for (const auto& script : scripts) {
            if (script->watchesTransform) {
                script->OnWorldTransformStale();
            }
        }
    }
    for (const auto& child : children) {
        child->InvalidateWorld();
    }
}

const Transform& Node::WorldTransform() const {
    if (worldIsStale) {
        const Transform local = Transform::From(localPosition, localRotation, localScale);
        world = parent ? parent->WorldTransform() * local : local;
        // The parent's rotation can be read directly because the line above has just refreshed it.
        worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
        worldIsStale = false;
        // Counts recomputations, not changes: three moves between two reads raise it by one.
        ++transformVersion;
    }
    return world;
}

Quaternion Node::Rotation() const {
    WorldTransform();
    return worldRotation;
}

std::uint32_t Node::TransformVersion() const {
    // Refreshes first, so that a change still pending shows in the number.
    WorldTransform();
    return transformVersion;
}

Vector3 Node::LossyScale() const {
    const Transform& axes = WorldTransform();
    // A dot product keeps the sign of a mirrored axis, which a length would lose.
    return {Vector3::Dot(axes.right, Right()), Vector3::Dot(axes.up, Up()), Vector3::Dot(axes.forward, Forward())};
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    // Takes the parent's turn out: with the parent at 90 degrees and 120 wanted about the same
    // axis, the local turn is 30.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Node::Rotate(Vector3 angles) {
    // Turns about the node's own axes. Normalizing keeps rounding errors from building up over
    // many small turns.
    SetLocalRotation((localRotation * Quaternion::Euler(angles)).Normalized());
}

Script& Node::Attach(std::unique_ptr<Script> script) {
    if (IsDestroyed()) {
        ThrowNullReference(TypeId::Of<Node>());
    }
    script->node = this;
    return *scripts.emplace_back(std::move(script));
}

void Node::AddAndWake(std::unique_ptr<Script> script) {
    Script& added = Attach(std::move(script));
    // Loading comes first, then waking, then enabling, the last two in the same order as in
    // RefreshActive.
    added.OnLoaded();
    added.WakeIfActive();
    added.RefreshEnabled();
}

std::vector<Script*> Node::Scripts() const {
    std::vector<Script*> snapshot;
    for (const auto& script : scripts) {
        snapshot.push_back(script.get());
    }
    return snapshot;
}

std::vector<Script*> Node::ScriptsBelow(bool includeInactive) const {
    std::vector<Script*> found;
    CollectScripts(found, includeInactive);
    return found;
}

void Node::CollectScripts(std::vector<Script*>& found, bool includeInactive) const {
    for (const auto& script : scripts) {
        found.push_back(script.get());
    }
    for (const auto& child : children) {
        // Tests only the nodes below the start, whose own scripts are collected even if it is
        // inactive.
        if (includeInactive || child->activeSelf) {
            child->CollectScripts(found, includeInactive);
        }
    }
}

void* Node::FirstScript(ScriptCast cast) const {
    for (const auto& script : scripts) {
        if (void* match = cast(script.get())) {
            return match;
        }
    }
    return nullptr;
}

void* Node::FirstScriptBelow(ScriptCast cast, bool includeInactive) const {
    void* match = FirstScript(cast);
    for (const auto& child : children) {
        // Depth first: a match deep under the first child wins over one on the second child. Once
        // something is found, the remaining children are passed over.
        if (!match && (includeInactive || child->activeSelf)) {
            match = child->FirstScriptBelow(cast, includeInactive);
        }
    }
    return match;
}

void* Node::FirstScriptAbove(ScriptCast cast) const {
    void* match = FirstScript(cast);
    return match || !parent ? match : parent->FirstScriptAbove(cast);
}

}  // namespace brinehold
