#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// Names one subscription to an `Event`.
enum class ListenerId { None };

/// The bookkeeping that every `Event` shares, whatever its arguments.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Remove(ListenerId id);
    /// Removes every listener of this owner.
    void Remove(const Owner& owner);
    void Clear();
    bool Has(const Owner& owner) const;
    /// The number of listeners whose owner is alive.
    std::size_t Count() const;

protected:
    /// Calls a listener's callback with the arguments that `call` holds.
    using Caller = void (*)(const void* call, const void* callback);

    ListenerId AddListener(Owner owner, std::shared_ptr<const void> callback);
    void CallListeners(const void* call, Caller caller) const;

private:
    struct Listener {
        ListenerId id;
        Owner owner;
        std::shared_ptr<const void> callback;
    };

    std::vector<Listener> listeners;
    int lastId = 0;
};

/// Calls its listeners in the order in which they were added.
///
/// A raise works on the list as it stood at its start: a listener added meanwhile waits for the next one, and one
/// removed meanwhile is still called unless its owner has ended. An exception ends the raise and reaches the raiser.
template <class... Args>
class Event : public EventBase {
public:
    ListenerId Add(Owner owner, Action<Args...> callback) {
        return AddListener(std::move(owner), std::shared_ptr<const void>(new Action<Args...>(std::move(callback))));
    }

    void Raise(Args... args) const {
        const auto call = [&](const void* callback) { (*static_cast<const Action<Args...>*>(callback))(args...); };
        CallListeners(&call, [](const void* erased, const void* callback) {
            (*static_cast<const decltype(call)*>(erased))(callback);
        });
    }
};

}  // namespace brinehold
