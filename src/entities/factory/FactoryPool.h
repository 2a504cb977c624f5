#pragma once

#include <functional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Node;

/// The reusable copies of one view template. A copy is free exactly when it is inactive: taking one activates it, and
/// its user gives it back by deactivating it, wherever it hangs by then. Nobody but the pool destroys one.
///
/// Each copy carries a small script that tells the pool when it stops running, so that a take looks only at the copies
/// that may have come free instead of walking past every one in use.
class FactoryPool : public LifetimeOwner {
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
    class Watch;

    struct Entry {
        Handle<Node> copy;
        /// In `mayBeFree`.
        bool listed = false;
        /// In `hidden`.
        bool hiddenListed = false;
    };

    Handle<Node> TakeFreeObject();
    void Adopt(const Handle<Node>& instance);
    /// The copy stopped running: it was given back, hidden with its new parent, or is being destroyed.
    void Stopped(std::size_t index);
    void Lost(std::size_t index);
    /// Files a copy that is not free by whether it will tell when it stops.
    void Recheck(std::size_t index);
    /// Hidden copies can be given back without a word, so they are looked at on every take.
    void SweepHidden();
    void ReportLostBefore(std::size_t index);

    Handle<Node> untouchedCopy;
    /// Every copy in the order made, in use or not.
    std::vector<Entry> pooledObjects;
    /// Copies that were free when last heard of, oldest first. A copy is listed at most once.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> mayBeFree;
    /// Copies that are in use but do not run, because an ancestor is inactive.
    std::vector<std::size_t> hidden;
    /// Copies that somebody destroyed.
    std::set<std::size_t> lost;
};

}  // namespace brinehold
