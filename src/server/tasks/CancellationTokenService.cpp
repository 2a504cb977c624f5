/*
 * Keeps a list of cancellation sources that grows by creation or registration and shrinks as calls
 * end, so that whatever is still listed can be canceled in one go.
 */
#include "server/tasks/CancellationTokenService.h"

#include <algorithm>

#include "app/base/LogWrapper.h"
#include "platform/async/Tasks.h"

namespace brinehold {
namespace {

constexpr double GraceSeconds = 1.5;

}  // namespace

CancellationTokenSource CancellationTokenService::CreateCancellationTokenSource() {
    // Returned by value: a reference into the vector would dangle once it grows.
    return activeCancellationTokenSources.emplace_back();
}

CancellationTokenSource CancellationTokenService::CreateLinkedCancellationTokenSource(
    const CancellationTokenSource& parent) {
    return activeCancellationTokenSources.emplace_back(CancellationTokenSource::CreateLinked(parent.Token()));
}

void CancellationTokenService::RegisterCancellationTokenSource(const CancellationTokenSource& source) {
    // A source that is already listed is not added twice, so it gets one `Cancel` per run.
    if (std::count(activeCancellationTokenSources.begin(), activeCancellationTokenSources.end(), source) == 0) {
        activeCancellationTokenSources.push_back(source);
    }
}

void CancellationTokenService::UnregisterCancellationTokenSource(const CancellationTokenSource& source) {
    std::erase(activeCancellationTokenSources, source);
}

void CancellationTokenService::DestroyCancellationTokenSource(const CancellationTokenSource& source) {
    // Taken off the list before it is disposed of, so the list does not keep a dead source.
    UnregisterCancellationTokenSource(source);
    source.Dispose();
}

Task<> CancellationTokenService::AsyncCancelAllActiveTokens() {
    // A canceled call may destroy its source at once.
    const std::vector<CancellationTokenSource> sources = activeCancellationTokenSources;
    for (const CancellationTokenSource& source : sources) {
        // Canceling an earlier source may have disposed of this one, so the check comes right
        // before its turn.
        if (source.IsDisposed()) {
            LogWrapper::Log("Cancellation Token Already Disposed.</color>");
        } else {
            source.Cancel();
        }
    }
    co_await Tasks::Delay(GraceSeconds);
    activeCancellationTokenSources.clear();
}

}  // namespace brinehold
