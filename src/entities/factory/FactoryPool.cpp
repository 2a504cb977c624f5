#include "entities/factory/FactoryPool.h"

#include <map>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/scene/Node.h"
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

FactoryPool::FactoryPool(std::string path) : templatePath(std::move(path)) {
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
    for (const auto& [path, pool] : std::exchange(Slot<PoolRegistry>().pools, {})) {
        for (const Handle<Node>& instance : std::exchange(pool->pooledObjects, {})) {
            DestroyIfAlive(instance);
        }
        DestroyIfAlive(pool->untouchedCopy);
        DestroyIfAlive(pool->poolObject);
    }
}

void FactoryPool::ReparentToPool(const std::string& templatePath, const Handle<Node>& pooledTransform) {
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
    pooledObjects.push_back(instance);
    return instance;
}

void FactoryPool::Create(int amount) {
    while (GetAmountPooled() < amount) {
        pooledObjects.push_back(Templates::InstantiateAt(templatePath, {.parent = poolObject, .active = false}));
    }
}

void FactoryPool::ResetPoolHierarchy() {
    for (const Handle<Node>& instance : pooledObjects) {
        if (instance && !instance->ActiveSelf()) {
            instance->SetParent(poolObject, /*worldPositionStays=*/false);
        }
    }
}

Handle<Node> FactoryPool::Template() {
    if (!untouchedCopy) {
        untouchedCopy = Templates::InstantiateAt(templatePath, {.parent = poolObject, .active = false});
    }
    return untouchedCopy;
}

Handle<Node> FactoryPool::TakeFreeObject() {
    for (const Handle<Node>& instance : pooledObjects) {
        if (!instance) {
            ErrorReporting::RecordException("[FactoryPool] Object in pool is null",
                                            "An object in the pool of " + templatePath + " is null.");
        } else if (!instance->ActiveSelf()) {
            // A script that wakes may take from this pool too, and so move the list.
            const Handle<Node> taken = instance;
            taken->SetActive(true);
            return taken;
        }
    }
    return nullptr;
}

}  // namespace brinehold
