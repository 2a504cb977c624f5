#pragma once

#include <string>
#include <string_view>

#include "app/base/events/EventBuses.h"
#include "app/base/events/IEventListener.h"

namespace brinehold {

/// The bus of events that carry a `T`. Every payload type is a bus of its own.
///
/// Listeners run at once, in the order in which they subscribed, on the list as it stood when the dispatch began: one
/// that unsubscribes meanwhile is still called, one that is destroyed is not. An exception ends the dispatch and
/// reaches the dispatcher. Subscriptions outlive a reload of the game.
template <class T = void>
class EventDispatcherService {
public:
    /// Subscribing twice means being called twice.
    static void Subscribe(IEventListener<T>* listener, std::string_view eventId) {
        EventBuses::Subscribe(TypeId::Of<T>(), eventId, listener, listener);
    }

    /// Ends the listener's subscriptions to every id of this bus.
    static void Unsubscribe(IEventListener<T>* listener) { EventBuses::Unsubscribe(TypeId::Of<T>(), listener); }

    /// Takes a copy of the value, since a listener may change or free the caller's.
    static void Dispatch(std::string_view eventId, T value) {
        EventBuses::Dispatch(TypeId::Of<T>(), eventId, &value, &Deliver);
    }

private:
    static void Deliver(void* listener, const std::string& eventId, const void* value) {
        static_cast<IEventListener<T>*>(listener)->Receive(eventId, *static_cast<const T*>(value));
    }
};

/// The string bus, `EventDispatcherService<>`: an event is an id alone. It follows the rules of the typed buses.
template <>
class EventDispatcherService<void> {
public:
    static void Subscribe(IEventListener<>* listener, std::string_view eventId);
    static void Unsubscribe(IEventListener<>* listener);
    static void Dispatch(std::string_view eventId);
};

}  // namespace brinehold
