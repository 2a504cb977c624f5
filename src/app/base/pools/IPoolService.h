#pragma once

#include <functional>

#include "platform/core/Action.h"
#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// A pooled object that wants to know when it is handed out.
class IPoolEntitySpawn : public virtual LifetimeOwner {
public:
    virtual void OnSpawn() = 0;
};

/// A pooled object that wants to know when it is taken back.
class IPoolEntityDespawn : public virtual LifetimeOwner {
public:
    virtual void OnDespawn() = 0;
};

/// Keeps one pool of reusable views for each type: list rows, icons, map markers. The scene owns the objects; a pool
/// never destroys one, and makes more when it runs out. Using a type that has no pool throws `ArgumentError`.
class IPoolService {
public:
    virtual ~IPoolService() = default;

    /// Makes one object more than `initialSize`: a sample, which is never handed out.
    template <class T>
    void InitPool(int initialSize, std::function<Handle<T>()> instantiator) {
        InitPool<T>(initialSize, instantiator(), [instantiator](Handle<T>) { return instantiator(); });
    }

    /// Throws when `T` has a pool already.
    template <class T>
    void InitPool(int initialSize, Handle<T> sampleEntity, std::function<Handle<T>(Handle<T>)> instantiator) {
        CreatePool(TypeId::Of<T>(), initialSize, [=] { return Entity(instantiator(sampleEntity)); });
    }

    template <class T>
    bool HasPool() const {
        return HasPool(TypeId::Of<T>());
    }

    virtual bool HasPool(TypeId type) const = 0;

    /// The object that was taken back last, or a new one.
    template <class T>
    Handle<T> Spawn() {
        return HandleCast<T>(SpawnEntity(TypeId::Of<T>()));
    }

    template <class T>
    void Despawn(Handle<T> entity) {
        DespawnEntity(TypeId::Of<T>(), entity);
    }

    template <class T>
    void DespawnAll() {
        DespawnEntities(TypeId::Of<T>());
    }

    /// Removes the pool. `clearAction` gets each free object, but not those that are handed out.
    template <class T>
    void Clear(Action<Handle<T>> clearAction = {}) {
        RemovePool(TypeId::Of<T>(), [&](const Entity& entity) { Invoke(clearAction, HandleCast<T>(entity)); });
    }

protected:
    using Entity = Handle<LifetimeOwner>;

    virtual void CreatePool(TypeId type, int initialSize, std::function<Entity()> instantiator) = 0;
    virtual Entity SpawnEntity(TypeId type) = 0;
    virtual void DespawnEntity(TypeId type, Entity entity) = 0;
    virtual void DespawnEntities(TypeId type) = 0;
    virtual void RemovePool(TypeId type, const Action<const Entity&>& clearAction) = 0;
};

}  // namespace brinehold
