/*
 * Keeps an event's listeners in the order added and calls those whose owner is alive. An ended
 * owner's entries stay listed until the next AddListener or a removal. Count and CallListeners
 * therefore test each owner themselves.
 */
#include "platform/core/Event.h"

#include <algorithm>

namespace brinehold {

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

ListenerId EventBase::AddListener(Owner owner, std::shared_ptr<const void> callback) {
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    // Ids start at 1, which leaves 0 for ListenerId::None.
    const ListenerId id{++lastId};
    listeners.push_back({id, std::move(owner), std::move(callback)});
    return id;
}

void EventBase::Remove(ListenerId id) {
    std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
}

void EventBase::Remove(const Owner& owner) {
    std::erase_if(listeners, [&owner](const Listener& listener) { return listener.owner == owner; });
}

void EventBase::Clear() {
    listeners.clear();
}

bool EventBase::Has(const Owner& owner) const {
    return std::ranges::any_of(listeners, [&owner](const Listener& listener) { return listener.owner == owner; });
}

std::size_t EventBase::Count() const {
    return std::ranges::count_if(listeners, [](const Listener& listener) { return listener.owner.IsAlive(); });
}

void EventBase::CallListeners(const void* call, Caller caller) const {
    // A listener may destroy this event, so nothing but the snapshot is touched from here on.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot) {
        // Tested just before each call, as an earlier listener may have ended this owner. The
        // snapshot shares the callback, which so survives its own removal.
        if (listener.owner.IsAlive()) {
            caller(call, listener.callback.get());
        }
    }
}

}  // namespace brinehold
