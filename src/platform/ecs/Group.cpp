/*
 * Keeps a group's members in a map by creation index, which gives snapshots their order, and drops
 * the cached snapshot whenever the membership really changes. A list already handed out shares
 * ownership of its data, so it outlives the reset.
 */
#include "platform/ecs/Group.h"

#include <fmt/format.h>

#include "platform/ecs/EntityError.h"

namespace brinehold {

GroupMembers::GroupMembers(const Matcher& matcher) : matcher(matcher) {}

int GroupMembers::Count() const {
    return static_cast<int>(members.size());
}

std::shared_ptr<Entity> GroupMembers::Single() const {
    if (members.size() > 1) {
        throw EntityError(fmt::format("Expected a single entity in {}, but there are {}", matcher.ToString(), Count()));
    }
    return members.empty() ? nullptr : members.begin()->second;
}

bool GroupMembers::Add(Entity& entity) {
    // An entity that is already a member leaves the cached snapshot in place.
    if (!members.try_emplace(entity.creationIndex(), entity.shared_from_this()).second) {
        return false;
    }
    snapshot.reset();
    return true;
}

bool GroupMembers::Remove(const Entity& entity) {
    if (members.erase(entity.creationIndex()) == 0) {
        return false;
    }
    snapshot.reset();
    return true;
}

}  // namespace brinehold
