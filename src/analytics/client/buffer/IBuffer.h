#pragma once

#include "analytics/client/records/Event.h"
#include "platform/core/Lifetime.h"

namespace brinehold::analytics {

/// Keeps every record until the back end has accepted it, across restarts, and uploads one at a time, oldest first.
/// So a record arrives at least once, and in order. A failed upload is tried again only on `Send` or `KickQueue`.
class IBuffer : public virtual LifetimeOwner {
public:
    virtual void Send(Event ev) = 0;
    virtual void Persist() = 0;
    /// Uploads what is waiting.
    virtual void KickQueue() = 0;
    /// Afterwards the file holds everything that has not been accepted.
    virtual void DestroyBuffer() = 0;
    virtual bool HasPendingEvents() const = 0;
};

}  // namespace brinehold::analytics
