/*
 * Finds, adds and replaces nodes in the tree by their dotted branch. New values come in through
 * Insert, which attaches a node where the branch is free and otherwise replaces the existing one
 * only on request.
 */
#include "ui/binding/DataBindingService.h"

#include "platform/core/Errors.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {

DataBindingService& DataBindingService::AddData(std::string_view branch, const char* defaultValue, bool overrideData) {
    return AddData<std::string>(branch, defaultValue, overrideData);
}

Ref<binding::Node> DataBindingService::ExtractNode(std::string_view branch) const {
    return branch.empty() ? nullptr : Find(branch);
}

Ref<binding::Node> DataBindingService::Find(std::string_view branch) const {
    Ref<binding::Node> node;
    for (const std::string& segment : Strings::Split(branch, binding::DATA_BRANCH_SEPARATOR)) {
        node = Lists::FindFirst(node ? node->subNodes : dataRoots,
                                [&](const Ref<binding::Node>& candidate) { return candidate->Id == segment; });
        if (!node) {
            break;
        }
    }
    return node;
}

void DataBindingService::Insert(const Ref<binding::Node>& node, bool overrideData) {
    // ExtractNode finds nothing for an empty branch, so a write to one ends up here.
    if (node->branch.empty()) {
        throw ArgumentError("Branch is null or empty, please provide a branch");
    }
    const Ref<binding::Node> existing = Find(node->branch);
    if (!existing) {
        Attach(node);
    } else if (overrideData) {
        Replace(existing, node);
    }
}

void DataBindingService::Attach(const Ref<binding::Node>& node) {
    if (node->treeDepth == 0) {
        dataRoots.push_back(node);
        return;
    }
    const std::string parentBranch = node->branch.substr(0, node->branch.rfind(binding::DATA_BRANCH_SEPARATOR));
    Ref<binding::Node> parent = Find(parentBranch);
    if (!parent) {
        // Missing parents are made from the bottom up: "a.b.c" in an empty tree makes "a.b", which
        // in turn makes "a", and depth 0 ends the recursion.
        parent = MakeRef<binding::Node>(parentBranch);
        Attach(parent);
    }
    parent->AddSubNode(node);
}

// The new node takes over the parent, the children and the position among its siblings. Components
// bound to the old node are not carried over, since they follow a value of another type.
void DataBindingService::Replace(const Ref<binding::Node>& existing, const Ref<binding::Node>& node) {
    node->parent = std::exchange(existing->parent, nullptr);
    for (const Ref<binding::Node>& child : std::exchange(existing->subNodes, {})) {
        // AddSubNode also points the child's parent at the new node.
        node->AddSubNode(child);
    }
    std::ranges::replace(node->parent ? node->parent->subNodes : dataRoots, existing, node);
}

}  // namespace brinehold
