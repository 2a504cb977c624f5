#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/ecs/EntityContext.h"
#include "platform/ecs/EntityError.h"

namespace brinehold {

/// Finds the entities whose `Component` has a given value in one field. It follows adds, replaces and removes, but not
/// a field that is changed in place.
template <class E, class Component, class Key>
class EntityIndex : public LifetimeOwner {
public:
    /// A primary index holds at most one entity for each key, and throws `EntityError` at a second.
    enum class Kind { Primary, Shared };

    EntityIndex(EntityContext<E>& context, int componentIndex, Key Component::*field, Kind kind)
        : field(field), kind(kind) {
        for (const Ref<E>& entity : context.GetEntities(componentIndex)) {
            Add(*entity, entity->GetComponent(componentIndex));
        }
        GroupMembers& group = context.GetGroupMembers(componentIndex);
        group.OnEntityAdded.Add(this, [this](Entity& entity, const void* component) { Add(entity, component); });
        group.OnEntityRemoved.Add(this, [this](Entity& entity, const void*) { Remove(entity); });
    }

    /// The live list for this key: entities that get the key later appear in it too.
    const std::vector<Ref<E>>& GetEntities(const Key& key) { return entities[key]; }

    Ref<E> GetEntity(const Key& key) const {
        const auto found = entities.find(key);
        return found == entities.end() || found->second.empty() ? nullptr : found->second.front();
    }

private:
    void Add(Entity& entity, const void* component) {
        const Key& key = static_cast<const Component*>(component)->*field;
        if (kind == Kind::Primary && GetEntity(key)) {
            throw EntityError(entity.ToString() + " has the same primary key as " + GetEntity(key)->ToString());
        }
        entities[key].emplace_back(std::static_pointer_cast<E>(entity.shared_from_this()));
        keys.insert_or_assign(&entity, key);
    }

    void Remove(const Entity& entity) {
        if (const auto filed = keys.extract(&entity)) {
            std::erase_if(entities.at(filed.mapped()), [&](const Ref<E>& other) { return other.Get() == &entity; });
        }
    }

    Key Component::*field;
    Kind kind;
    std::map<Key, std::vector<Ref<E>>> entities;
    std::map<const Entity*, Key> keys;
};

}  // namespace brinehold
