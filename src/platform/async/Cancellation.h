#pragma once

#include <memory>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

struct CancellationState;

/// Tells an asynchronous call that its caller has given up. A default token is never canceled. Any thread may ask
/// whether it is; everything else belongs to the main thread.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls `action` on cancellation, which may be now.
    void Register(Owner owner, Action<> action) const;

private:
    friend class CancellationTokenSource;

    std::shared_ptr<CancellationState> state;
};

/// The caller's end of a token. Copies are the same source and compare equal.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    /// A source that is also canceled when `token` is.
    static CancellationTokenSource CreateLinked(const CancellationToken& token);

    CancellationToken Token() const;
    bool IsCancellationRequested() const;

    /// Throws `ObjectDisposedError` after `Dispose`.
    void Cancel() const;
    void CancelAfterRealSeconds(double seconds) const;

    /// Drops the callbacks, the timers and the link. The source can no longer be canceled.
    void Dispose() const;
    bool IsDisposed() const;

    bool operator==(const CancellationTokenSource&) const = default;

private:
    std::shared_ptr<CancellationState> state;
};

}  // namespace brinehold
