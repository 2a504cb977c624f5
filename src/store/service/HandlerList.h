#pragma once

#include <vector>

#include "platform/core/Action.h"

namespace brinehold {

/// Handlers called in the order they were added. A handler added twice is called twice, as the store's callers
/// expect; a handler may add or clear handlers while it runs, which affects only later calls.
template <class... Args>
class HandlerList {
public:
    void Add(Action<Args...> handler) {
        if (handler) {
            handlers.push_back(std::move(handler));
        }
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    template <class... Values>
    void Call(const Values&... values) const {
        const std::vector<Action<Args...>> current = handlers;
        for (const Action<Args...>& handler : current) {
            handler(values...);
        }
    }

private:
    std::vector<Action<Args...>> handlers;
};

}  // namespace brinehold
