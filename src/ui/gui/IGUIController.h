#pragma once

#include "platform/core/Lifetime.h"

namespace brinehold {

/// What a panel's view tells the presenters that are registered with it.
class IGUIController : public virtual LifetimeOwner {
public:
    /// The panel stays open and should redraw.
    virtual void OnRefresh() = 0;
    /// Also told when a panel that is already showing is shown again.
    virtual void OnAppear() = 0;
    /// Also told when a panel that is not showing is closed.
    virtual void OnDisappear() = 0;
    /// The panel is being destroyed.
    virtual void OnTearDown() = 0;
};

}  // namespace brinehold
