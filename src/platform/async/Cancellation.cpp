/*
 * Builds cancellation on one state shared by a source and its tokens. `Cancel` sets the flag and
 * runs the registered callbacks, `Register` adds a callback or runs it at once if the flag is
 * already set, and `Dispose` empties the list and blocks later cancels. Only the flag is atomic;
 * the list has no lock.
 */
#include "platform/async/Cancellation.h"

#include <atomic>
#include <utility>
#include <vector>

#include "platform/async/AsyncErrors.h"
#include "platform/async/Routine.h"
#include "platform/core/Reports.h"

namespace brinehold {

struct CancellationState : LifetimeOwner, std::enable_shared_from_this<CancellationState> {
    struct Callback {
        Owner owner;
        Action<> action;
    };

    void Cancel() {
        // The exchange lets only the first call through, so the callbacks run at most once. Late
        // timers and links end here quietly after a dispose.
        if (isDisposed || isCanceled.exchange(true)) {
            return;
        }
        // A callback may drop the last other reference to this state.
        const auto self = shared_from_this();
        // The list is taken out first, so a callback that disposes of the source does not disturb
        // the loop.
        for (const Callback& callback : std::exchange(callbacks, {})) {
            if (callback.owner.IsAlive()) {
                Guarded([&] { callback.action(); });
            }
        }
    }

    std::vector<Callback> callbacks;
    std::atomic<bool> isCanceled = false;
    bool isDisposed = false;
};

bool CancellationToken::IsCancellationRequested() const {
    return state && state->isCanceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledError("The operation was canceled.");
    }
}

void CancellationToken::Register(Owner owner, Action<> action) const {
    if (!state || !owner.IsAlive()) {
        return;
    }
    if (state->isCanceled) {
        action();
        return;
    }
    std::erase_if(state->callbacks, [](const auto& callback) { return !callback.owner.IsAlive(); });
    state->callbacks.push_back({std::move(owner), std::move(action)});
}

CancellationTokenSource::CancellationTokenSource() : state(std::make_shared<CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(const CancellationToken& token) {
    CancellationTokenSource source;
    CancellationState* const linked = source.state.get();
    // The linked state is also the callback's owner, so the raw pointer is used only while it
    // lives. If `token` is already canceled, the new source is returned canceled.
    token.Register(linked, [linked] { linked->Cancel(); });
    return source;
}

CancellationToken CancellationTokenSource::Token() const {
    CancellationToken token;
    token.state = state;
    return token;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state->isCanceled;
}

void CancellationTokenSource::Cancel() const {
    if (state->isDisposed) {
        throw ObjectDisposedError("The cancellation source has been disposed.");
    }
    state->Cancel();
}

void CancellationTokenSource::CancelAfterRealSeconds(double seconds) const {
    CancellationState* const timed = state.get();
    CallAfterRealSeconds(timed, seconds, [timed] { timed->Cancel(); });
}

void CancellationTokenSource::Dispose() const {
    state->isDisposed = true;
    std::exchange(state->callbacks, {});
}

bool CancellationTokenSource::IsDisposed() const {
    return state->isDisposed;
}

}  // namespace brinehold
