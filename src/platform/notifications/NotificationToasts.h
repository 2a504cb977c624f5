#pragma once

#include <deque>
#include <string>

#include "platform/async/Routine.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// Shows notifications one after another at the top of the screen. A toast lets touches through, and goes by itself.
class NotificationToasts : public LifetimeOwner {
public:
    struct Toast {
        std::string title;
        std::string text;
        std::string icon;

        bool operator==(const Toast&) const = default;
    };

    /// One that is waiting or showing already is not repeated.
    void Show(const Toast& toast);

private:
    Routine ShowWaiting();

    std::deque<Toast> waiting;
    RoutineHandle showing;
};

}  // namespace brinehold
