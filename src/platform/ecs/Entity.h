#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/ecs/Matcher.h"

namespace brinehold {

class EntityContextBase;

/// A thing in the world, made of at most one component of each kind. A context creates it and code holds it by `Ref`.
/// A destroyed entity stays a valid object that has no components, and as an `Owner` it has ended.
///
/// A component that is removed or replaced goes to its context's pool and is never freed. A reference kept past that
/// point is safe to use, but shows another entity's values once the instance has been handed out again.
class Entity : public LifetimeOwner, public std::enable_shared_from_this<Entity> {
public:
    Entity();
    ~Entity() override;

    /// Counts up from 0 in each context. Groups list their entities in this order.
    int creationIndex() const { return createdAs; }
    /// False once destroyed.
    bool isEnabled() const { return context != nullptr; }

    bool HasComponent(int index) const { return (carried >> index & 1) != 0; }
    /// Throws `EntityError` when it is absent.
    void* GetComponent(int index) const;
    void RemoveComponent(int index);
    bool Matches(const Matcher& matcher) const;

    /// Announces the destruction while the components can still be read, then removes them.
    /// Does nothing for an entity that is destroyed or being destroyed.
    void Destroy();

    /// For example "Entity_7(Cell, View)".
    std::string ToString() const;

    /// These carry the component's index and are raised after the groups have been brought up to date.
    Event<int> OnComponentAdded;
    Event<int> OnComponentReplaced;
    Event<int> OnComponentRemoved;

protected:
    template <class Component>
    void AddComponent(int index, Component values) {
        RequireAbsent(index);
        Store(index, Instance(index, std::move(values)));
    }

    /// Adds the component when it is absent. The present instance is never changed in place.
    template <class Component>
    void ReplaceComponent(int index, Component values) {
        RequireEnabled("replace", index);
        Store(index, Instance(index, std::move(values)));
    }

    /// Does nothing when the flag already has this value.
    void SetFlag(int index, bool value);

private:
    friend class EntityContextBase;

    template <class Component>
    std::shared_ptr<void> Instance(int index, Component values) {
        std::shared_ptr<void> spare = TakeSpare(index);
        if (!spare) {
            return std::shared_ptr<void>(new Component(std::move(values)));
        }
        *static_cast<Component*>(spare.get()) = std::move(values);
        return spare;
    }

    std::shared_ptr<void> TakeSpare(int index);
    void Store(int index, std::shared_ptr<void> component);
    void RequireEnabled(const char* verb, int index) const;
    void RequireAbsent(int index) const;
    [[noreturn]] void Refuse(const char* verb, int index, const char* reason) const;
    void Disable();
    /// Where the component of that kind lies in `components`, whether or not the entity carries one.
    std::size_t SlotOf(int index) const;

    EntityContextBase* context = nullptr;
    const char* const* componentNames = nullptr;
    /// Only those that it carries, in the order of their kinds: a level holds thousands of entities, each with a few of
    /// the context's many kinds.
    std::vector<std::shared_ptr<void>> components;
    ComponentMask carried = 0;
    int createdAs = 0;
};

}  // namespace brinehold
