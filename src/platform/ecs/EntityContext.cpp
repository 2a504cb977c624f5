/*
 * Owns the entities of one world and keeps its groups in step with their components. A new entity
 * enters through `Adopt`; from then on each component change runs through `Store`, which edits the
 * entity, updates the affected groups, raises the events and only then pools the old instance.
 * `Destroy` announces the end, then `Dismantle` removes the components along the same path.
 * Listeners may call back into the context at these points, so the order of steps matters
 * throughout.
 */
#include "platform/ecs/EntityContext.h"

#include <fmt/format.h>

#include "platform/ecs/EntityError.h"

namespace brinehold {

EntityContextBase::EntityContextBase(ContextInfo contextInfo)
    : info(std::move(contextInfo)),
      groupsByComponent(info.componentNames.size()),
      spares(info.componentNames.size()),
      flagInstance(std::make_shared<bool>()) {
    if (totalComponents() > MaxComponents) {
        throw ArgumentError(fmt::format("A context holds at most {} kinds of component", MaxComponents));
    }
}

EntityContextBase::~EntityContextBase() {
    // Components refer to entities in cycles, which only this can break.
    for (const auto& [creationIndex, entity] : everyone.members) {
        // The entities may live on through references held elsewhere, so each is left disabled and
        // empty. `Store` is bypassed, so no group changes and no component event is raised.
        entity->Disable();
        entity->carried = 0;
        entity->components.clear();
    }
}

int EntityContextBase::totalComponents() const {
    return static_cast<int>(info.componentNames.size());
}

int EntityContextBase::count() const {
    return everyone.Count();
}

void EntityContextBase::DestroyAllEntities() {
    // A copy, because `Destroy` takes entities out of `everyone.members` during the walk. It also
    // keeps alive those that a listener destroys early; their turn then does nothing.
    const auto snapshot = everyone.members;
    for (const auto& [creationIndex, entity] : snapshot) {
        entity->Destroy();
    }
}

void EntityContextBase::Reset() {
    // Listeners may create entities during a pass, so passes repeat until none is left. Only then
    // can the indices restart without two live entities sharing one.
    while (count() > 0) {
        DestroyAllEntities();
    }
    nextCreationIndex = 0;
}

GroupMembers& EntityContextBase::GetGroupMembers(const Matcher& matcher) {
    if (matcher == everyone.matcher) {
        return everyone;
    }
    // A map never moves its nodes, so the pointers and references to a group stay valid as others
    // are added.
    const auto [position, isNew] = groups.try_emplace(matcher, matcher);
    GroupMembers& group = position->second;
    if (!isNew) {
        return group;
    }
    for (const auto& [creationIndex, entity] : everyone.members) {
        if (entity->Matches(matcher)) {
            group.Add(*entity);
        }
    }
    // Filed under each kind that the matcher depends on, so `Store` looks only at groups that the
    // changed kind can affect.
    for (int index = 0; index < totalComponents(); ++index) {
        if (matcher.DependsOn(index)) {
            groupsByComponent.at(index).push_back(&group);
        }
    }
    // An empty mask stands for an entity without components. A matcher that only excludes kinds
    // accepts it, so such a group must receive new entities in `Adopt`.
    if (matcher.Matches(0)) {
        groupsOfBareEntities.push_back(&group);
    }
    return group;
}

void EntityContextBase::AddEntityIndex(const std::string& name, std::unique_ptr<LifetimeOwner> index) {
    if (!indices.try_emplace(name, std::move(index)).second) {
        throw EntityError(fmt::format("The {} context already has an index named {}", info.name, name));
    }
}

LifetimeOwner& EntityContextBase::GetEntityIndex(const std::string& name) const {
    const auto found = indices.find(name);
    if (found == indices.end()) {
        throw EntityError(fmt::format("The {} context has no index named {}", info.name, name));
    }
    return *found->second;
}

void EntityContextBase::Adopt(Entity& entity) {
    entity.context = this;
    entity.componentNames = info.componentNames.data();
    // Set before the entity joins any group, since groups order their entities by it.
    entity.createdAs = nextCreationIndex++;
    for (GroupMembers* group : groupsOfBareEntities) {
        group->Add(entity);
    }
}

void EntityContextBase::Destroy(Entity& entity) {
    // The groups may hold the last references, so this one keeps the entity alive until the end of
    // the call.
    const auto keptAlive = entity.shared_from_this();
    // Leaving `everyone` marks the destruction as begun: a second call, even from a listener,
    // finds the entity gone and returns.
    if (!everyone.Remove(entity)) {
        return;
    }
    try {
        AnnounceWillBeDestroyed(entity);
    } catch (...) {
        // A failed listener must not leave half an entity in the groups.
        Dismantle(entity);
        throw;
    }
    Dismantle(entity);
    AnnounceDestroyed(entity);
}

void EntityContextBase::Dismantle(Entity& entity) {
    // Disabled first, so `Matches` is false for every matcher. Removing components can then only
    // take the entity out of groups; it never joins one that excludes a kind just removed.
    entity.Disable();
    for (int index = 0; index < totalComponents(); ++index) {
        if (entity.HasComponent(index)) {
            Store(entity, index, nullptr);
        }
    }
    // These groups may depend only on kinds that the entity never carried, in which case the loop
    // above did not reach them.
    for (GroupMembers* group : groupsOfBareEntities) {
        group->Remove(entity);
    }
}

// Adds, replaces or, for a null `component`, removes. Null must not be passed for an absent kind,
// as it would be announced as an addition; the callers check this first.
void EntityContextBase::Store(Entity& entity, int index, std::shared_ptr<void> component) {
    const auto keptAlive = entity.shared_from_this();
    // Noted before `component` is moved from, as the later steps still need to tell a removal from
    // a change.
    const void* const current = component.get();
    const auto slot = entity.components.begin() + static_cast<std::ptrdiff_t>(entity.SlotOf(index));
    std::shared_ptr<void> previous;
    if (entity.HasComponent(index)) {
        previous = std::move(*slot);
        if (current) {
            *slot = std::move(component);
        } else {
            entity.components.erase(slot);
        }
    } else if (current) {
        // Inserted in the order of kinds, as `SlotOf` expects: adding kind 2 beside 1 and 4 gives
        // slot 1, between them.
        entity.components.insert(slot, std::move(component));
    }
    const ComponentMask bit = ComponentMask(1) << index;
    entity.carried = current ? entity.carried | bit : entity.carried & ~bit;

    // Listeners may still read the previous instance, so it is offered for reuse only after them.
    const auto recycle = [&] {
        // The shared flag instance stays out of the pools, as it is still in use by other flags.
        if (previous && previous != flagInstance) {
            spares.at(index).push_back(previous);
        }
    };
    try {
        UpdateGroups(entity, index, previous.get(), current);
        const auto& event = !previous ? entity.OnComponentAdded
                            : current ? entity.OnComponentReplaced
                                      : entity.OnComponentRemoved;
        event.Raise(index);
    } catch (...) {
        recycle();
        throw;
    }
    recycle();
}

void EntityContextBase::UpdateGroups(Entity& entity, int index, const void* previous, const void* current) {
    // Every group is up to date before any listener hears of the change.
    std::vector<GroupMembers*> left;
    std::vector<GroupMembers*> joined;
    // Adding kind 5 to an entity in a group that excludes 5 takes it out; removing 5 lets it back
    // in.
    for (GroupMembers* group : groupsByComponent.at(index)) {
        if (!entity.Matches(group->matcher)) {
            if (group->Remove(entity)) {
                left.push_back(group);
            }
        } else if (group->Add(entity)) {
            joined.push_back(group);
        } else if (previous && current) {
            // A replacement leaves the membership as it was, but is reported as leaving with the
            // old instance and joining with the new one.
            left.push_back(group);
            joined.push_back(group);
        }
    }
    for (GroupMembers* group : left) {
        // When an added component caused the departure there is no previous instance, so listeners
        // get the new one. Joining through a removal is the mirror case below.
        group->OnEntityRemoved.Raise(entity, previous ? previous : current);
    }
    for (GroupMembers* group : joined) {
        group->OnEntityAdded.Raise(entity, current ? current : previous);
    }
}

std::shared_ptr<void> EntityContextBase::TakeSpare(int index) {
    auto& pool = spares.at(index);
    if (pool.empty()) {
        return nullptr;
    }
    // The spare still holds its old values, which `Entity::Instance` overwrites. As it is taken
    // before `Store` runs, it is never the instance being replaced.
    std::shared_ptr<void> spare = std::move(pool.back());
    pool.pop_back();
    return spare;
}

}  // namespace brinehold
