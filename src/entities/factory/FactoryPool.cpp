/*
 * Hands out copies of a view template and takes them back without searching through those in use.
 * A request goes from the path's pool in the registry to the oldest free copy, or to a fresh
 * instance if there is none. `Watch` on each copy reports a stop or a destruction by index, which
 * feeds `mayBeFree`, `hidden` and `lost`. Those indexes stay valid because entries are only
 * appended to `pooledObjects` until `ClearPools` empties it.
 */
#include "entities/factory/FactoryPool.h"

#include <map>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/scene/Node.h"
#include "platform/scene/Script.h"
#include "platform/scene/Templates.h"

namespace brinehold {
namespace {

struct PoolRegistry {
    std::map<std::string, Ref<FactoryPool>> pools;
};

void DestroyIfAlive(const Handle<Node>& node) {
    if (node) {
        node->Destroy();
    }
}

}  // namespace

/// Rides on a copy and tells its pool when the copy stops running or is destroyed.
class FactoryPool::Watch final : public Script {
public:
    Watch(FactoryPool& pool, std::size_t index) : pool(&pool), index(index) {}

private:
    void OnDisable() override {
        if (pool) {
            pool->Stopped(index);
        }
    }

    void OnDestroy() override {
        if (pool) {
            pool->Lost(index);
        }
    }

    // Checked before each call, so a copy whose pool is gone reports to nobody.
    Handle<FactoryPool> pool;
    std::size_t index;
};

FactoryPool::FactoryPool(std::string path) : templatePath(std::move(path)) {
    // Throwing here keeps a bad path out of the registry, since `GetPool` builds the pool before
    // it stores it.
    if (!Templates::Exists(templatePath)) {
        LogWrapper::Error(templatePath);
        throw ContentError("There is no view template \"" + templatePath + "\" to pool");
    }
    poolObject = Node::Create("_pool_" + Templates::NameOf(templatePath));
}

Ref<FactoryPool> FactoryPool::GetPool(const std::string& templatePath) {
    auto& pools = Slot<PoolRegistry>().pools;
    if (const auto found = pools.find(templatePath); found != pools.end()) {
        return found->second;
    }
    return pools.emplace(templatePath, MakeRef<FactoryPool>(templatePath)).first->second;
}

Handle<Node> FactoryPool::GetPooled(const std::string& templatePath) {
    return GetPool(templatePath)->GetObject(true);
}

void FactoryPool::ClearPools() {
    // The registry is emptied first, so a pool asked for during the destruction is a new one and
    // does not disturb this loop.
    for (const auto& [path, pool] : std::exchange(Slot<PoolRegistry>().pools, {})) {
        pool->mayBeFree = {};
        pool->hidden.clear();
        pool->lost.clear();
        // With the entries moved out, the callbacks that the dying copies send find their index
        // out of range and do nothing.
        for (const Entry& entry : std::exchange(pool->pooledObjects, {})) {
            DestroyIfAlive(entry.copy);
        }
        DestroyIfAlive(pool->untouchedCopy);
        DestroyIfAlive(pool->poolObject);
    }
}

void FactoryPool::ReparentToPool(const std::string& templatePath, const Handle<Node>& pooledTransform) {
    // Asked beforehand because `GetPool` would make the missing pool.
    if (!Slot<PoolRegistry>().pools.contains(templatePath)) {
        LogWrapper::Log("<color=red>wasn't able to find " + templatePath + " pool</color>");
        return;
    }
    pooledTransform->SetParent(GetPool(templatePath)->poolObject, /*worldPositionStays=*/false);
}

Handle<Node> FactoryPool::GetObject(bool pooled) {
    if (const Handle<Node> reused = pooled ? TakeFreeObject() : nullptr) {
        return reused;
    }
    const Handle<Node> instance = Templates::InstantiateAt(templatePath, {.parent = poolObject, .active = true});
    Adopt(instance);
    return instance;
}

void FactoryPool::Create(int amount) {
    // The amount counts copies in use and entries whose copy was destroyed, not just the free
    // ones.
    while (GetAmountPooled() < amount) {
        Adopt(Templates::InstantiateAt(templatePath, {.parent = poolObject, .active = false}));
    }
}

void FactoryPool::ResetPoolHierarchy() {
    for (const Entry& entry : pooledObjects) {
        if (entry.copy && !entry.copy->ActiveSelf()) {
            entry.copy->SetParent(poolObject, /*worldPositionStays=*/false);
        }
    }
}

Handle<Node> FactoryPool::Template() {
    if (!untouchedCopy) {
        // It skips `Adopt`, so it has no `Watch`, is not counted and can't be taken.
        untouchedCopy = Templates::InstantiateAt(templatePath, {.parent = poolObject, .active = false});
    }
    return untouchedCopy;
}

Handle<Node> FactoryPool::TakeFreeObject() {
    SweepHidden();
    while (!mayBeFree.empty()) {
        const std::size_t index = mayBeFree.top();
        mayBeFree.pop();
        Entry& entry = pooledObjects.at(index);
        entry.listed = false;
        if (!entry.copy) {
            lost.insert(index);
        } else if (entry.copy->ActiveSelf()) {
            // Somebody else woke it since it was given back.
            Recheck(index);
        } else {
            // Repeats at each take that passes a destroyed copy, as `lost` keeps its indexes.
            ReportLostBefore(index);
            // A script that wakes may take from this pool too, and so move the list.
            const Handle<Node> taken = entry.copy;
            taken->SetActive(true);
            // A script woken by the activation may have destroyed the copy, and `Recheck` needs a
            // living one.
            if (taken) {
                Recheck(index);
            }
            return taken;
        }
    }
    ReportLostBefore(pooledObjects.size());
    return nullptr;
}

void FactoryPool::Adopt(const Handle<Node>& instance) {
    const std::size_t index = pooledObjects.size();
    pooledObjects.push_back({.copy = instance});
    instance->AddScript<Watch>(*this, index);
    if (!instance->ActiveSelf()) {
        // A copy made inactive has not been running, so it is listed as free by hand.
        Stopped(index);
    } else {
        Recheck(index);
    }
}

void FactoryPool::Stopped(std::size_t index) {
    if (index >= pooledObjects.size() || !pooledObjects.at(index).copy) {
        return;
    }
    Entry& entry = pooledObjects.at(index);
    // Still active itself, so an ancestor was switched off and the copy remains in use.
    if (entry.copy->ActiveSelf()) {
        Recheck(index);
    } else if (!std::exchange(entry.listed, true)) {
        mayBeFree.push(index);
    }
}

void FactoryPool::Lost(std::size_t index) {
    if (index < pooledObjects.size()) {
        lost.insert(index);
    }
}

// A copy under an inactive ancestor sends no `OnDisable` when it is given back, so it must be
// polled. The copy must be alive.
void FactoryPool::Recheck(std::size_t index) {
    Entry& entry = pooledObjects.at(index);
    if (!entry.copy->ActiveInHierarchy() && !std::exchange(entry.hiddenListed, true)) {
        hidden.push_back(index);
    }
}

void FactoryPool::SweepHidden() {
    std::erase_if(hidden, [this](std::size_t index) {
        Entry& entry = pooledObjects.at(index);
        if (entry.copy && entry.copy->ActiveSelf() && !entry.copy->ActiveInHierarchy()) {
            return false;
        }
        // The copy leaves the list: destroyed, given back, or running again, in which case its
        // `Watch` will tell.
        entry.hiddenListed = false;
        if (!entry.copy) {
            lost.insert(index);
        } else if (!entry.copy->ActiveSelf() && !std::exchange(entry.listed, true)) {
            mayBeFree.push(index);
        }
        return true;
    });
}

void FactoryPool::ReportLostBefore(std::size_t index) {
    // The set is sorted, so the walk can stop early: with 1 and 4 lost, taking copy 3 reports only
    // 1.
    for (auto place = lost.begin(); place != lost.end() && *place < index; ++place) {
        ErrorReporting::RecordException("[FactoryPool] Object in pool is null",
                                        "An object in the pool of " + templatePath + " is null.");
    }
}

}  // namespace brinehold
