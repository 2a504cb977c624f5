#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Node;

/// The reusable copies of one view template. A copy is free exactly when it is inactive: taking one activates it, and
/// its user gives it back by deactivating it, wherever it hangs by then. Nobody but the pool destroys one.
class FactoryPool {
public:
    /// Throws `ContentError` when there is no such template.
    explicit FactoryPool(std::string templatePath);

    /// The one pool of a path, which is made at the first request.
    static Ref<FactoryPool> GetPool(const std::string& templatePath);
    /// An active copy, in whatever place and state its last user left it.
    static Handle<Node> GetPooled(const std::string& templatePath);
    /// Destroys every pool with all its copies, in use or not.
    static void ClearPools();
    /// Keeps the node's local transform. Only logs when the path has no pool.
    static void ReparentToPool(const std::string& templatePath, const Handle<Node>& pooledTransform);

    /// The oldest free copy; a new one when none is free or `pooled` is false.
    Handle<Node> GetObject(bool pooled);
    /// Makes free copies until there are `amount` in all.
    void Create(int amount);
    int GetAmountPooled() const { return static_cast<int>(pooledObjects.size()); }
    /// Moves the free copies back under `poolObject`.
    void ResetPoolHierarchy();
    /// A copy that is never shown or handed out, from which to read the template's own values.
    Handle<Node> Template();

    const std::string templatePath;
    /// The parent of new copies.
    Handle<Node> poolObject;

private:
    Handle<Node> TakeFreeObject();

    Handle<Node> untouchedCopy;
    std::vector<Handle<Node>> pooledObjects;
};

}  // namespace brinehold
