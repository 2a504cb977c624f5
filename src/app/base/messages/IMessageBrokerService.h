#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "app/base/messages/IMessage.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TypeId.h"

namespace brinehold {

/// Carries messages from the game logic and the tutorial to screens and HUDs. A message is known by its type alone,
/// and a handler is an object with one of its methods: `broker.Subscribe(this, &DepotHud::OnSeedTap)`.
///
/// Handlers run grouped by object. An exception ends the publish and reaches the publisher.
class IMessageBrokerService {
public:
    virtual ~IMessageBrokerService() = default;

    template <std::derived_from<IMessage> T>
    void Publish(T message) {
        Deliver(TypeId::Of<T>(), message);
    }

    /// Subscribing twice means being called twice.
    template <class Object, class Message>
    void Subscribe(std::type_identity_t<Object>* subscriber, void (Object::*method)(Message)) {
        using T = std::remove_cvref_t<Message>;
        const auto call = [=](const IMessage& message) { (subscriber->*method)(static_cast<const T&>(message)); };
        AddHandler(TypeId::Of<T>(), subscriber, {std::bit_cast<MethodId>(method), call});
    }

    /// Removes one subscription of this handler.
    template <class Object, class Message>
    void Unsubscribe(std::type_identity_t<Object>* subscriber, void (Object::*method)(Message)) {
        RemoveHandler(TypeId::Of<std::remove_cvref_t<Message>>(), subscriber, std::bit_cast<MethodId>(method));
    }

    /// Forgets everyone's handlers of `T`.
    template <std::derived_from<IMessage> T>
    void Unsubscribe() {
        RemoveType(TypeId::Of<T>());
    }

    /// Removes the object's handlers of every type. Null removes everyone's.
    virtual void UnsubscribeAll(const LifetimeOwner* subscriber) = 0;

protected:
    /// The bytes of a pointer to a method, so that methods of different classes can be compared.
    using MethodId = std::array<std::byte, sizeof(void (LifetimeOwner::*)())>;

    struct Handler {
        MethodId method;
        Action<const IMessage&> call;
    };

    virtual void Deliver(TypeId type, const IMessage& message) = 0;
    virtual void AddHandler(TypeId type, const LifetimeOwner* subscriber, Handler handler) = 0;
    virtual void RemoveHandler(TypeId type, const LifetimeOwner* subscriber, MethodId method) = 0;
    virtual void RemoveType(TypeId type) = 0;
};

}  // namespace brinehold
