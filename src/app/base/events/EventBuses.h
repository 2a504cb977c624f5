#pragma once

#include <string>
#include <string_view>

#include "platform/core/Lifetime.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// The subscription tables behind `EventDispatcherService`, one for each payload type.
class EventBuses {
    template <class T>
    friend class EventDispatcherService;

    /// Gives the listener and the value their types back and makes the call.
    using Deliver = void (*)(void* listener, const std::string& eventId, const void* value);

    static void Subscribe(TypeId bus, std::string_view eventId, void* listener, const LifetimeOwner* owner);
    static void Unsubscribe(TypeId bus, const void* listener);
    static void Dispatch(TypeId bus, std::string_view eventId, const void* value, Deliver deliver);
};

}  // namespace brinehold
