#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "app/base/messages/IMessageBrokerService.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// The game's one message broker. The game logic owns it and hands it out through its services.
class MessageBrokerService : public IMessageBrokerService {
public:
    void UnsubscribeAll(const LifetimeOwner* subscriber) override;

private:
    /// One object's handlers of one message type.
    struct Group {
        Owner subscriber;
        std::vector<Handler> handlers;
    };

    /// The groups of one message type in calling order. A newcomer takes the place that was vacated last.
    class Groups {
    public:
        Ref<Group> Find(const Owner& subscriber) const;
        Ref<Group> FindOrAdd(const Owner& subscriber);
        void Remove(const Owner& subscriber);
        std::vector<Ref<Group>> Snapshot() const;
        bool IsEmpty() const { return vacated.size() == places.size(); }

    private:
        void RemoveDestroyed();

        std::vector<Ref<Group>> places;
        std::vector<std::size_t> vacated;
    };

    void Deliver(TypeId type, const IMessage& message) override;
    void AddHandler(TypeId type, const LifetimeOwner* subscriber, Handler handler) override;
    void RemoveHandler(TypeId type, const LifetimeOwner* subscriber, MethodId method) override;
    void RemoveType(TypeId type) override;

    std::unordered_map<TypeId, Groups> subscriptions;
};

}  // namespace brinehold
