/*
 * Delivers an event to its listeners by looking up the payload type, then the event id, in tables
 * kept in one `BusTables` slot. Subscribing appends, so listeners are called in subscription
 * order, and one added twice is called twice.
 */
#include "app/base/events/EventBuses.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"

namespace brinehold {
namespace {

struct Subscriber {
    void* listener;
    Owner owner;
};

using SubscribersById = std::map<std::string, std::vector<Subscriber>, std::less<>>;

struct BusTables {
    std::unordered_map<TypeId, SubscribersById> byPayload;
};

SubscribersById& TableOf(TypeId bus) {
    return Slot<BusTables>().byPayload[bus];
}

}  // namespace

void EventBuses::Subscribe(TypeId bus, std::string_view eventId, void* listener, const LifetimeOwner* owner) {
    if (!listener) {
        throw ArgumentError("A null listener cannot subscribe to " + std::string(eventId));
    }
    std::vector<Subscriber>& subscribers = TableOf(bus)[std::string(eventId)];
    // Dispatch merely skips dead owners, so their entries for this id are dropped here, before the
    // list grows.
    std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner.IsAlive(); });
    subscribers.push_back({listener, owner});
}

void EventBuses::Unsubscribe(TypeId bus, const void* listener) {
    for (auto& [eventId, subscribers] : TableOf(bus)) {
        std::erase_if(subscribers, [&](const Subscriber& subscriber) { return subscriber.listener == listener; });
    }
}

void EventBuses::Dispatch(TypeId bus, std::string_view eventId, const void* value, Deliver deliver) {
    const SubscribersById& table = TableOf(bus);
    // `std::less<>` lets find take the view without building a string.
    const auto found = table.find(eventId);
    if (found == table.end()) {
        return;
    }
    // Ids never leave the table, so its key stays valid whatever the listeners do to the caller's text.
    const std::string& lastingId = found->first;
    // The copy keeps this loop valid when a listener subscribes or unsubscribes during delivery;
    // an added one waits for the next dispatch.
    const std::vector<Subscriber> snapshot = found->second;
    for (const Subscriber& subscriber : snapshot) {
        if (subscriber.owner.IsAlive()) {
            deliver(subscriber.listener, lastingId, value);
        }
    }
}

}  // namespace brinehold
