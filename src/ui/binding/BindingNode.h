#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "ui/binding/BindingComponent.h"

namespace brinehold::binding {

inline constexpr char DATA_BRANCH_SEPARATOR = '.';

/// A place in the data-binding tree. A plain one holds no value and only leads to deeper branches.
class Node : public LifetimeOwner {
public:
    explicit Node(std::string branch);

    /// A child of the same branch stays in place of the new one.
    void AddSubNode(const Ref<Node>& node);
    void RemoveSubNode(const Ref<Node>& node);
    /// Whether this node or one below it has that node's branch.
    bool Contains(const Ref<Node>& node) const;

    /// The whole dotted path.
    const std::string branch;
    /// Its last segment.
    const std::string Id;
    const int treeDepth;
    Handle<Node> parent;
    std::vector<Ref<Node>> subNodes;
};

/// A node with a value. Every write is passed on to the bound components, even one that changes nothing.
template <class T>
class Data : public Node {
public:
    Data(std::string branch, T value) : Node(std::move(branch)), value(std::move(value)) {}

    const T& Value() const { return value; }

    void SetValue(T newValue) {
        value = std::move(newValue);
        NotifyComponents();
    }

    void NotifyComponents() {
        for (const Handle<BindingComponent<T>>& component : std::vector(bindedComponents)) {
            if (component) {
                // A copy, since the component may write to this branch.
                component->OnValueChanged(branch, T(value));
            }
        }
    }

    std::string ToString() const { return Format("Data branch: {0}, value: {1}", branch, value); }

    std::vector<Handle<BindingComponent<T>>> bindedComponents;

private:
    T value;
};

}  // namespace brinehold::binding
