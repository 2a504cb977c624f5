#pragma once

#include <functional>
#include <utility>

namespace brinehold {

/// A callback without a result. It may be empty.
template <class... Args>
using Action = std::function<void(Args...)>;

/// Calls the action when there is one. The call runs on a copy, so the action may replace or clear itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> action, Args&&... args) {
    if (action) {
        action(std::forward<Args>(args)...);
    }
}

}  // namespace brinehold
