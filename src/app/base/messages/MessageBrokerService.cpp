/*
 * Stores handlers by message type and then by subscribing object, and calls them when a message of
 * that type is delivered. Each type has a list of places where a removed group leaves a null for a
 * newcomer to fill. Delivery walks a copy of that list, so handlers may subscribe and unsubscribe
 * meanwhile.
 */
#include "app/base/messages/MessageBrokerService.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace brinehold {
namespace {

// Handlers are looked up by subscriber, and null already means everybody in `UnsubscribeAll`, so
// none may be stored under it.
void RequireBoundObject(const LifetimeOwner* subscriber) {
    if (!subscriber) {
        throw ArgumentError("Subscribe static functions to a message is not supported!");
    }
}

}  // namespace

void MessageBrokerService::UnsubscribeAll(const LifetimeOwner* subscriber) {
    if (!subscriber) {
        subscriptions.clear();
        return;
    }
    for (auto& [type, groups] : subscriptions) {
        groups.Remove(subscriber);
    }
}

void MessageBrokerService::Deliver(TypeId type, const IMessage& message) {
    if (!subscriptions.contains(type)) {
        return;
    }
    // The copy shares ownership of the groups, so they outlive a handler that drops its group or
    // the whole type.
    for (const Ref<Group>& group : subscriptions.at(type).Snapshot()) {
        // The group is live: a handler may add to it or remove from it while it is being walked.
        for (std::size_t position = 0; position < group->handlers.size() && group->subscriber.IsAlive(); ++position) {
            Invoke(group->handlers.at(position).call, message);
        }
    }
}

void MessageBrokerService::AddHandler(TypeId type, const LifetimeOwner* subscriber, Handler handler) {
    RequireBoundObject(subscriber);
    subscriptions[type].FindOrAdd(subscriber)->handlers.push_back(std::move(handler));
}

void MessageBrokerService::RemoveHandler(TypeId type, const LifetimeOwner* subscriber, MethodId method) {
    RequireBoundObject(subscriber);
    if (!subscriptions.contains(type)) {
        return;
    }
    Groups& groups = subscriptions.at(type);
    const Ref<Group> group = groups.Find(subscriber);
    if (!group) {
        return;
    }
    // Takes out one match only: a method that was added twice stays subscribed once.
    const auto found = std::ranges::find(group->handlers, method, &Handler::method);
    if (found != group->handlers.end()) {
        group->handlers.erase(found);
    }
    if (group->handlers.empty()) {
        groups.Remove(subscriber);
    }
    // Comes last because `groups` dangles once the type is erased.
    if (groups.IsEmpty()) {
        RemoveType(type);
    }
}

void MessageBrokerService::RemoveType(TypeId type) {
    subscriptions.erase(type);
}

auto MessageBrokerService::Groups::Find(const Owner& subscriber) const -> Ref<Group> {
    for (const Ref<Group>& group : places) {
        if (group && group->subscriber == subscriber) {
            return group;
        }
    }
    return nullptr;
}

auto MessageBrokerService::Groups::FindOrAdd(const Owner& subscriber) -> Ref<Group> {
    if (Ref<Group> known = Find(subscriber)) {
        return known;
    }
    // Must run before a place is chosen, so that the newcomer can take one left by a destroyed
    // subscriber.
    RemoveDestroyed();
    Ref<Group> group = MakeRef<Group>();
    group->subscriber = subscriber;
    if (vacated.empty()) {
        places.push_back(group);
    } else {
        places.at(vacated.back()) = group;
        vacated.pop_back();
    }
    return group;
}

void MessageBrokerService::Groups::Remove(const Owner& subscriber) {
    for (std::size_t place = 0; place < places.size(); ++place) {
        Ref<Group>& group = places.at(place);
        if (group && group->subscriber == subscriber) {
            // The place stays as a null, so the others keep their order. Removing B from A, B, C
            // records place 1, and a later D makes it A, D, C. Each null is recorded once, which
            // `IsEmpty` relies on when it compares sizes.
            group = nullptr;
            vacated.push_back(place);
            return;
        }
    }
}

auto MessageBrokerService::Groups::Snapshot() const -> std::vector<Ref<Group>> {
    std::vector<Ref<Group>> groups = places;
    std::erase(groups, Ref<Group>());
    return groups;
}

void MessageBrokerService::Groups::RemoveDestroyed() {
    for (const Ref<Group>& group : Snapshot()) {
        if (!group->subscriber.IsAlive()) {
            Remove(group->subscriber);
        }
    }
}

}  // namespace brinehold
