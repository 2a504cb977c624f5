#pragma once

#include <optional>
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Variant.h"

namespace brinehold {

using EventDispatchAction = Action<const std::string& /*eventType*/, const VariantMap& /*eventPayload*/>;

/// The framework's own event bus, which shares nothing with the game's. The newest listener is called first, one that
/// is removed during a dispatch is not called, and an exception ends the dispatch and reaches the dispatcher.
class EventDispatcher {
public:
    /// The id of the new subscription; nothing, and no subscription, without an event type or a callback.
    static std::optional<std::string> AddEventListener(const std::string& eventType, Owner owner,
                                                       EventDispatchAction dispatchCallbackAction,
                                                       bool dispatchOnce = false);
    static void RemoveEventListener(const std::string& eventType, const std::string& listenerRef);
    /// Removes the owner's first subscription to this type.
    static void RemoveEventListener(const std::string& eventType, const Owner& owner);
    static void DispatchEvent(const std::string& eventType, const VariantMap& eventPayload = {});
    static int EventListenerCountByType(const std::string& eventType);
    static void Reset();
};

}  // namespace brinehold
