#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"

namespace brinehold {

struct ContextInfo {
    std::string name;
    /// One for each component index. They must be constants.
    std::span<const char* const> componentNames;
};

/// A world of entities of one kind, with their groups, indices and spare components; the part of `EntityContext` that
/// does not depend on the entity class. Destroying it disables its entities without announcing anything.
class EntityContextBase {
public:
    EntityContextBase(const EntityContextBase&) = delete;
    EntityContextBase& operator=(const EntityContextBase&) = delete;
    virtual ~EntityContextBase();

    const ContextInfo& contextInfo() const { return info; }
    int totalComponents() const;
    int count() const;

    /// Destroys the entities that exist now, oldest first.
    void DestroyAllEntities();
    /// Empties the context and counts creation indices from 0 again.
    void Reset();

    /// The live group of a matcher, made on first use.
    GroupMembers& GetGroupMembers(const Matcher& matcher);

    /// Both throw `EntityError`: for a name that is taken, and for one that is not.
    void AddEntityIndex(const std::string& name, std::unique_ptr<LifetimeOwner> index);
    LifetimeOwner& GetEntityIndex(const std::string& name) const;

protected:
    explicit EntityContextBase(ContextInfo info);

    void Adopt(Entity& entity);
    const GroupMembers& Everyone() const { return everyone; }

    virtual void AnnounceWillBeDestroyed(Entity& entity) = 0;
    virtual void AnnounceDestroyed(Entity& entity) = 0;

private:
    friend class Entity;

    void Destroy(Entity& entity);
    void Dismantle(Entity& entity);
    void Store(Entity& entity, int index, std::shared_ptr<void> component);
    void UpdateGroups(Entity& entity, int index, const void* previous, const void* current);
    std::shared_ptr<void> TakeSpare(int index);
    std::shared_ptr<void> FlagInstance() const { return flagInstance; }

    ContextInfo info;
    int nextCreationIndex = 0;
    GroupMembers everyone{Matcher()};
    std::map<Matcher, GroupMembers> groups;
    std::vector<std::vector<GroupMembers*>> groupsByComponent;
    /// Those that an entity without components belongs to.
    std::vector<GroupMembers*> groupsOfBareEntities{&everyone};
    std::vector<std::vector<std::shared_ptr<void>>> spares;
    std::map<std::string, std::unique_ptr<LifetimeOwner>> indices;
    /// Flags have no fields, so one instance stands for all of them.
    std::shared_ptr<void> flagInstance;
};

/// A context whose entities are of the class `E`.
template <class E>
class EntityContext : public EntityContextBase {
public:
    explicit EntityContext(ContextInfo info) : EntityContextBase(std::move(info)) {}

    Ref<E> CreateEntity() {
        const Ref<E> entity = MakeRef<E>();
        Adopt(*entity);
        OnEntityCreated.Raise(entity);
        return entity;
    }

    Group<E> GetGroup(const Matcher& matcher) { return Group<E>(GetGroupMembers(matcher)); }
    EntityList<E> GetEntities(const Matcher& matcher) { return GetGroup(matcher).GetEntities(); }
    EntityList<E> GetEntities() const { return Group<E>(Everyone()).GetEntities(); }

    Event<Ref<E>> OnEntityCreated;
    /// The entity has left the context, but still has its components and is still in its groups.
    Event<Ref<E>> OnEntityWillBeDestroyed;
    Event<Ref<E>> OnEntityDestroyed;

private:
    static Ref<E> Typed(Entity& entity) { return Ref<E>(std::static_pointer_cast<E>(entity.shared_from_this())); }

    void AnnounceWillBeDestroyed(Entity& entity) override { OnEntityWillBeDestroyed.Raise(Typed(entity)); }
    void AnnounceDestroyed(Entity& entity) override { OnEntityDestroyed.Raise(Typed(entity)); }
};

}  // namespace brinehold
