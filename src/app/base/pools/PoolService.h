#pragma once

#include <unordered_map>
#include <vector>

#include "app/base/pools/IPoolService.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The game logic owns the pools that screens share; a screen may also keep a `PoolService` of its own.
class PoolService : public IPoolService {
public:
    using IPoolService::HasPool;
    bool HasPool(TypeId type) const override;

private:
    struct PoolStack {
        std::vector<Entity> Stack;
        std::vector<Entity> SpawnedEntities;
        std::function<Entity()> Instatiator;

        /// Empty when no free object is left. Those that the scene has destroyed meanwhile are dropped.
        Entity Pop();
    };

    void CreatePool(TypeId type, int initialSize, std::function<Entity()> instantiator) override;
    Entity SpawnEntity(TypeId type) override;
    void DespawnEntity(TypeId type, Entity entity) override;
    void DespawnEntities(TypeId type) override;
    void RemovePool(TypeId type, const Action<const Entity&>& clearAction) override;

    Ref<PoolStack> PoolOf(TypeId type) const;

    std::unordered_map<TypeId, Ref<PoolStack>> pools;
};

}  // namespace brinehold
