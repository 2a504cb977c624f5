/*
 * Lends out reusable objects by type. Each pool has a stack of free objects and a list of those
 * handed out: spawning takes from the stack, or makes an object when none is left, and despawning
 * puts it back. A pool must be created before objects of its type are spawned, despawned or
 * cleared.
 */
#include "app/base/pools/PoolService.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace brinehold {
namespace {

void NotifyDespawned(const Handle<LifetimeOwner>& entity) {
    if (const auto listener = HandleCast<IPoolEntityDespawn>(entity)) {
        listener->OnDespawn();
    }
}

}  // namespace

bool PoolService::HasPool(TypeId type) const {
    return pools.contains(type);
}

void PoolService::CreatePool(TypeId type, int initialSize, std::function<Entity()> instantiator) {
    if (HasPool(type)) {
        throw InvalidOperationError(Format("The pool of type {0} was already initialized", type.Name()));
    }
    const Ref<PoolStack> pool = MakeRef<PoolStack>();
    pool->Instatiator = std::move(instantiator);
    pools.emplace(type, pool);
    for (int made = 0; made < initialSize; ++made) {
        pool->Stack.push_back(pool->Instatiator());
    }
}

PoolService::Entity PoolService::SpawnEntity(TypeId type) {
    const Ref<PoolStack> pool = PoolOf(type);
    Entity entity = pool->Pop();
    if (!entity) {
        entity = pool->Instatiator();
    }
    // Recorded before the listener is told, so an object that despawns itself in `OnSpawn` is
    // found in the list.
    pool->SpawnedEntities.push_back(entity);
    if (const auto listener = HandleCast<IPoolEntitySpawn>(entity)) {
        listener->OnSpawn();
    }
    return entity;
}

void PoolService::DespawnEntity(TypeId type, Entity entity) {
    const Ref<PoolStack> pool = PoolOf(type);
    pool->Stack.push_back(entity);
    const auto found = std::ranges::find(pool->SpawnedEntities, entity);
    if (found != pool->SpawnedEntities.end()) {
        pool->SpawnedEntities.erase(found);
    }
    NotifyDespawned(entity);
}

void PoolService::DespawnEntities(TypeId type) {
    const Ref<PoolStack> pool = PoolOf(type);
    // The list is emptied before the walk, so an `OnDespawn` that spawns or despawns objects of
    // this type cannot change what is being walked.
    for (const Entity& entity : std::exchange(pool->SpawnedEntities, {})) {
        pool->Stack.push_back(entity);
        NotifyDespawned(entity);
    }
}

void PoolService::RemovePool(TypeId type, const Action<const Entity&>& clearAction) {
    const Ref<PoolStack> pool = PoolOf(type);
    // Ends only when the stack has run out, since `Pop` skips destroyed objects instead of
    // returning an empty handle for them.
    while (const Entity entity = pool->Pop()) {
        clearAction(entity);
    }
    pools.erase(type);
}

Ref<PoolService::PoolStack> PoolService::PoolOf(TypeId type) const {
    if (!HasPool(type)) {
        throw ArgumentError("The pool was not initialized for the type " + type.Name());
    }
    return pools.at(type);
}

PoolService::Entity PoolService::PoolStack::Pop() {
    Entity entity;
    // If a destroyed B lies on top of A, B is discarded and A is returned.
    while (!entity && !Stack.empty()) {
        entity = Stack.back();
        Stack.pop_back();
    }
    return entity;
}

}  // namespace brinehold
