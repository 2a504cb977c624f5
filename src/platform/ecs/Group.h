#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/Matcher.h"

namespace brinehold {

/// The entities of a context that match a matcher. The context keeps it up to date.
class GroupMembers {
public:
    explicit GroupMembers(const Matcher& matcher);

    int Count() const;

    /// The only member, or null. Throws `EntityError` when there are several.
    std::shared_ptr<Entity> Single() const;

    /// Made anew only after the membership has changed.
    template <class E>
    EntityList<E> Snapshot() const {
        using Vector = typename EntityList<E>::Vector;
        if (!snapshot) {
            auto* const list = new Vector();
            snapshot.reset(list);
            list->reserve(members.size());
            for (const auto& member : members) {
                list->emplace_back(std::static_pointer_cast<E>(member.second));
            }
        }
        return EntityList<E>(std::static_pointer_cast<const Vector>(snapshot));
    }

    /// These carry the entity and the component whose change moved it. Replacing a member's component raises both.
    Event<Entity&, const void*> OnEntityRemoved;
    Event<Entity&, const void*> OnEntityAdded;

    const Matcher matcher;

private:
    friend class EntityContextBase;

    bool Add(Entity& entity);
    bool Remove(const Entity& entity);

    std::map<int, std::shared_ptr<Entity>> members;
    mutable std::shared_ptr<const void> snapshot;
};

/// A group as game code sees it: a small value that may be kept for as long as the context lives.
template <class E>
class Group {
public:
    explicit Group(const GroupMembers& members) : members(&members) {}

    EntityList<E> GetEntities() const { return members->template Snapshot<E>(); }
    /// The only entity, or none. Throws `EntityError` when there are several.
    Ref<E> GetSingleEntity() const { return Ref<E>(std::static_pointer_cast<E>(members->Single())); }
    int count() const { return members->Count(); }

private:
    const GroupMembers* members;
};

}  // namespace brinehold
