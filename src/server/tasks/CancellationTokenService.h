#pragma once

#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

/// Keeps the cancellation source of every server call, so that a log-out or a retry can cancel them all. A caller
/// creates a source for each call and destroys it when the call has ended, whatever the outcome.
class CancellationTokenService : public virtual LifetimeOwner {
public:
    CancellationTokenSource CreateCancellationTokenSource();
    CancellationTokenSource CreateLinkedCancellationTokenSource(const CancellationTokenSource& parent);
    void RegisterCancellationTokenSource(const CancellationTokenSource& source);
    void UnregisterCancellationTokenSource(const CancellationTokenSource& source);
    void DestroyCancellationTokenSource(const CancellationTokenSource& source);

    /// Cancels every source, gives the calls a moment to end, and then forgets all sources, even new ones.
    Task<> AsyncCancelAllActiveTokens();

private:
    std::vector<CancellationTokenSource> activeCancellationTokenSources;
};

}  // namespace brinehold
