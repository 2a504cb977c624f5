/*
 * Keeps the links between binding nodes, which are matched by their branch and not by their
 * address.
 */
#include "ui/binding/BindingNode.h"

#include <algorithm>

#include "platform/core/Lists.h"

namespace brinehold::binding {
namespace {

auto HasBranchOf(const Ref<Node>& node) {
    return [&node](const Ref<Node>& other) { return other->branch == node->branch; };
}

}  // namespace

// "a.b.c" gives the Id "c" and depth 2. Without a separator rfind returns npos, which plus 1 wraps
// to 0, so the Id is the whole path. `branch` must stay declared before the members that are
// computed from it.
Node::Node(std::string path)
    : branch(std::move(path)),
      Id(branch.substr(branch.rfind(DATA_BRANCH_SEPARATOR) + 1)),
      treeDepth(static_cast<int>(std::ranges::count(branch, DATA_BRANCH_SEPARATOR))) {}

void Node::AddSubNode(const Ref<Node>& node) {
    if (!Lists::Any(subNodes, HasBranchOf(node))) {
        node->parent = this;
        subNodes.push_back(node);
    }
}

void Node::RemoveSubNode(const Ref<Node>& node) {
    if (const Ref<Node> child = Lists::FindFirst(subNodes, HasBranchOf(node))) {
        child->parent = nullptr;
        Lists::RemoveFirst(subNodes, child);
    }
}

bool Node::Contains(const Ref<Node>& node) const {
    return branch == node->branch ||
           Lists::Any(subNodes, [&](const Ref<Node>& child) { return child->Contains(node); });
}

}  // namespace brinehold::binding
