/*
 * Answers questions about an entity's components and checks each change before handing it to the
 * context. Components lie packed in a vector, and the bit mask `carried` says which kinds are
 * present. The context edits both together in `Store`, so they must not be changed separately
 * here. Once `Disable` has cleared the context, adding or removing a component is refused.
 */
#include "platform/ecs/Entity.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include <fmt/format.h>

#include "platform/ecs/EntityContext.h"
#include "platform/ecs/EntityError.h"

namespace brinehold {

Entity::Entity() = default;
Entity::~Entity() = default;

void* Entity::GetComponent(int index) const {
    if (!HasComponent(index)) {
        Refuse("get", index, isEnabled() ? "it has none" : "it is not enabled");
    }
    return components.at(SlotOf(index)).get();
}

std::size_t Entity::SlotOf(int index) const {
    // Counts the kinds carried below this one. With kinds 1, 2 and 4 carried, index 4 keeps bits 1
    // and 2, so its slot is 2.
    const ComponentMask below = carried & ((ComponentMask(1) << index) - 1);
    return static_cast<std::size_t>(std::popcount(static_cast<std::uint64_t>(below)) +
                                    std::popcount(static_cast<std::uint64_t>(below >> 64)));
}

void Entity::RemoveComponent(int index) {
    RequireEnabled("remove", index);
    if (!HasComponent(index)) {
        Refuse("remove", index, "it has none");
    }
    Store(index, nullptr);
}

bool Entity::Matches(const Matcher& matcher) const {
    return isEnabled() && matcher.Matches(carried);
}

void Entity::Destroy() {
    if (context) {
        context->Destroy(*this);
    }
}

std::string Entity::ToString() const {
    std::vector<const char*> names;
    for (int index = 0; index < MaxComponents; ++index) {
        if (HasComponent(index)) {
            names.push_back(componentNames[index]);
        }
    }
    return fmt::format("Entity_{}({})", createdAs, fmt::join(names, ", "));
}

void Entity::SetFlag(int index, bool value) {
    // Tested before `RequireEnabled`, so clearing a flag on a destroyed entity without components
    // is silent, while setting one throws.
    if (value == HasComponent(index)) {
        return;
    }
    RequireEnabled("add", index);
    Store(index, value ? context->FlagInstance() : nullptr);
}

std::shared_ptr<void> Entity::TakeSpare(int index) {
    return context->TakeSpare(index);
}

void Entity::Store(int index, std::shared_ptr<void> component) {
    // The context is not checked here: callers must have passed `RequireEnabled` first.
    context->Store(*this, index, std::move(component));
}

void Entity::RequireEnabled(const char* verb, int index) const {
    if (!isEnabled()) {
        Refuse(verb, index, "it is not enabled");
    }
}

void Entity::RequireAbsent(int index) const {
    RequireEnabled("add", index);
    if (HasComponent(index)) {
        Refuse("add", index, "it already has one");
    }
}

void Entity::Refuse(const char* verb, int index, const char* reason) const {
    // An entity that no context has adopted has no names yet, so the number stands in.
    const std::string name = componentNames ? componentNames[index] : std::to_string(index);
    throw EntityError(fmt::format("Cannot {} the component {} of {}: {}", verb, name, ToString(), reason));
}

void Entity::Disable() {
    context = nullptr;
    EndLifetime();
}

}  // namespace brinehold
