/*
 * Keeps listeners by event type in an application slot and calls them when an event of that type
 * is dispatched. Every access to a list goes through LivingListeners, which first drops the
 * listeners whose owner is gone, so no separate clean-up is needed. A dispatch walks a copy of the
 * list but checks each listener against the stored one just before its call.
 */
#include "framework/events/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Guid.h"
#include "platform/core/Lists.h"

namespace brinehold {
namespace {

struct EventListenerData {
    std::string EventType;
    EventDispatchAction DispatchCallback;
    std::string ListenerRef;
    bool DispatchOnce = false;
    Owner owner;
};

struct FrameworkBus {
    std::map<std::string, std::vector<EventListenerData>> eventBinderMap;
};

std::vector<EventListenerData>& LivingListeners(const std::string& eventType) {
    // Indexing the map adds an empty list for an unknown type, so even counting or removing may
    // create an entry. The reference to the list survives the adding of other types, but Reset
    // ends it.
    std::vector<EventListenerData>& listeners = Slot<FrameworkBus>().eventBinderMap[eventType];
    std::erase_if(listeners, [](const EventListenerData& listener) { return !listener.owner.IsAlive(); });
    return listeners;
}

// Compares ids and not owners or callbacks, since one owner may hold several subscriptions to the
// same type.
bool IsSubscribed(const EventListenerData& listener) {
    return Lists::Any(LivingListeners(listener.EventType),
                      [&](const EventListenerData& other) { return other.ListenerRef == listener.ListenerRef; });
}

}  // namespace

std::optional<std::string> EventDispatcher::AddEventListener(const std::string& eventType, Owner owner,
                                                             EventDispatchAction dispatchCallbackAction,
                                                             bool dispatchOnce) {
    if (eventType.empty() || !dispatchCallbackAction) {
        return std::nullopt;
    }
    const std::string listenerRef = Guid::NewGuid().ToString();
    LivingListeners(eventType).push_back(
        {eventType, std::move(dispatchCallbackAction), listenerRef, dispatchOnce, std::move(owner)});
    return listenerRef;
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const std::string& listenerRef) {
    Lists::RemoveFirstIf(LivingListeners(eventType),
                         [&](const EventListenerData& listener) { return listener.ListenerRef == listenerRef; });
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const Owner& owner) {
    Lists::RemoveFirstIf(LivingListeners(eventType),
                         [&](const EventListenerData& listener) { return listener.owner == owner; });
}

void EventDispatcher::DispatchEvent(const std::string& eventType, const VariantMap& eventPayload) {
    // A callback may add or remove listeners, which would invalidate iterators into the stored
    // list. The copy also keeps the running callback alive if it removes itself, and a listener
    // added meanwhile waits for the next dispatch.
    std::vector<EventListenerData> newestFirst = LivingListeners(eventType);
    // Listeners are stored in the order they were added, so A, B, C are called as C, B, A.
    std::reverse(newestFirst.begin(), newestFirst.end());
    for (const EventListenerData& listener : newestFirst) {
        if (!IsSubscribed(listener)) {
            continue;
        }
        listener.DispatchCallback(listener.EventType, eventPayload);
        // Removal comes after the call, so a one-time listener is still subscribed while its
        // callback runs, and remains so if the callback throws.
        if (listener.DispatchOnce) {
            RemoveEventListener(listener.EventType, listener.ListenerRef);
        }
    }
}

int EventDispatcher::EventListenerCountByType(const std::string& eventType) {
    return static_cast<int>(LivingListeners(eventType).size());
}

void EventDispatcher::Reset() {
    Slot<FrameworkBus>().eventBinderMap.clear();
}

}  // namespace brinehold
