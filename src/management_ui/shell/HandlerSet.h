#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Lists.h"

namespace brinehold {

/// The callbacks that a screen of the ship's management offers its owner: a list that lets a handler in once, so that
/// an owner that sets a pooled card up again adds nothing. A handler is told by the object that registered it and
/// the name of what it does, since two lambdas never compare equal.
template <class... Args>
class HandlerSet {
public:
    void Add(const void* owner, std::string name, Action<Args...> handler) {
        if (Contains(owner, name)) {
            return;
        }
        handlers.push_back({owner, std::move(name), std::move(handler)});
    }

    void Remove(const void* owner, const std::string& name) {
        std::erase_if(handlers, [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
    }

    bool Contains(const void* owner, const std::string& name) const {
        return Lists::Any(handlers, [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
    }

    std::size_t Count() const { return handlers.size(); }

    /// In the order of adding, on a copy, so that a handler may add or remove others.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers;
        for (const Entry& entry : snapshot) {
            if (entry.handler) {
                entry.handler(args...);
            }
        }
    }

private:
    struct Entry {
        const void* owner = nullptr;
        std::string name;
        Action<Args...> handler;
    };

    std::vector<Entry> handlers;
};

}  // namespace brinehold
