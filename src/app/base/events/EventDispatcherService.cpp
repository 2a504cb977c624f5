/*
 * Forwards the string bus to the shared `EventBuses` under the type id of `void`, which keeps its
 * listeners apart from those of the typed buses.
 */
#include "app/base/events/EventDispatcherService.h"

namespace brinehold {

void EventDispatcherService<void>::Subscribe(IEventListener<>* listener, std::string_view eventId) {
    EventBuses::Subscribe(TypeId::Of<void>(), eventId, listener, listener);
}

void EventDispatcherService<void>::Unsubscribe(IEventListener<>* listener) {
    EventBuses::Unsubscribe(TypeId::Of<void>(), listener);
}

void EventDispatcherService<void>::Dispatch(std::string_view eventId) {
    // The payload is null, and the callback passes on the id alone.
    EventBuses::Dispatch(TypeId::Of<void>(), eventId, nullptr, [](void* listener, const std::string& id, const void*) {
        static_cast<IEventListener<>*>(listener)->Receive(id);
    });
}

}  // namespace brinehold
