#pragma once

#include "platform/async/Cancellation.h"
#include "platform/core/Lifetime.h"
#include "platform/net/game_server/ServerCallOptions.h"

namespace brinehold {

class CancellationTokenService;

/// The cancellation source of one call to the game server, kept by the token service while the call runs, so that a
/// log-out or a retry cancels it with all the others. It is destroyed when the call's frame ends, in whatever way it
/// ends: a failure that leaves the call passes on only after it. A call that tells its caller how it went once it is
/// over releases it sooner. A token service that is gone by then is left alone.
class ServerCallSource {
public:
    explicit ServerCallSource(CancellationTokenService& service);
    /// A source of its own that is also canceled when `parent`'s is.
    static ServerCallSource LinkedTo(const ServerCallSource& parent);
    /// The same under a parent that the token service does not keep: one that its owner cancels to end a whole group
    /// of calls.
    static ServerCallSource LinkedTo(CancellationTokenService& service, const CancellationTokenSource& parent);

    ServerCallSource(ServerCallSource&& other) noexcept;
    ServerCallSource(const ServerCallSource&) = delete;
    ServerCallSource& operator=(const ServerCallSource&) = delete;
    ServerCallSource& operator=(ServerCallSource&&) = delete;
    ~ServerCallSource();

    const CancellationTokenSource& Source() const { return source; }
    bool IsCancellationRequested() const { return source.IsCancellationRequested(); }
    ServerCallOptions Options() const { return {.canceller = source.Token()}; }

    /// Destroys the source now; later calls do nothing.
    void Release();

private:
    ServerCallSource(CancellationTokenService& service, CancellationTokenSource source);

    CancellationTokenService* service;
    Owner serviceLifetime;
    CancellationTokenSource source;
    bool isReleased = false;
};

}  // namespace brinehold
