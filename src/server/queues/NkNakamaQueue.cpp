/*
 * Puts a session's log-ins, calls and reconnects into coroutines that the base queue starts in
 * order. For a log-in or a call, the caller gets a task at once, and the job completes it with the
 * session's result. A reconnect hands back no task; it works with a counter kept on the queue,
 * which limits the failed attempts in a row and lengthens the wait before the next.
 */
#include "server/queues/NkNakamaQueue.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "server/session/NkStorageSession.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;

// A job's session may be gone by the time the job runs, as after a reload: then even its log throws. So all of the job
// runs inside the try, the catch looks before it logs, and the caller's task ends either way.
Routine UpdateAuthJob(Handle<NkStorageSession> session, std::string context, bool ignoreConnecting,
                      ServerCallOptions options, TaskCompletionSource<NkError> pending) {
    NkError outcome = NkError::ErrorUnknown;
    try {
        outcome = co_await session->UpdateAuth(context + " - queued", ignoreConnecting, options);
    } catch (const std::exception& error) {
        if (session) {
            session->DLog(Format("Exception return from EnqueueUpdateAuth  {0}", error.what()), Debug);
        }
    }
    pending.SetResult(outcome);
}

Routine RpcJob(Handle<NkStorageSession> session, std::string name, std::string payload, ServerCallOptions options,
               TaskCompletionSource<NkResp> pending) {
    NkResp response;
    try {
        // The length is logged before the call because the payload is moved away there.
        session->DLog(Format("Executing from queue: {0} payload length {1}", name, Strings::Utf16Length(payload)),
                      Debug);
        response = co_await session->RpcCall(name, std::move(payload), options);
    } catch (const std::exception& error) {
        if (session) {
            session->DLog(Format("Exception return from EnqueRpc  {0}", error.what()), Debug);
        }
    }
    pending.SetResult(std::move(response));
}

// Adds the square of the attempt number, capped at `MaxBackoffIntervals`, to a random base. With a
// cap of 4, attempt 3 adds 9 seconds and attempt 6 adds 16.
int ReconnectWaitSeconds(const NkStorageSession& session, int attempt) {
    const int backoffInterval = std::min(session.MaxBackoffIntervals, attempt);
    return Random::Range(session.MinReconnect, session.MaxReconnect) + backoffInterval * backoffInterval;
}

}  // namespace

NkNakamaQueue::NkNakamaQueue() : NkJobQueue(Slot<SharedBy<NkNakamaQueue>>()) {}

Handle<NkNakamaQueue> NkNakamaQueue::Instance() {
    return FindOrCreateInstance<NkNakamaQueue>("OrvoStorageTxQueue");
}

bool NkNakamaQueue::Exists() {
    return static_cast<bool>(FindInstance<NkNakamaQueue>());
}

Task<NkError> NkNakamaQueue::EnqueueUpdateAuth(Handle<NkStorageSession> session, std::string context,
                                               bool ignoreConnecting, ServerCallOptions options) {
    const TaskCompletionSource<NkError> pending;
    // The job takes its arguments by value, since it starts after this method has returned. Its
    // copy of `pending` completes the task handed out below.
    Enqueue(UpdateAuthJob(std::move(session), std::move(context), ignoreConnecting, std::move(options), pending));
    return pending.GetTask();
}

Task<NkResp> NkNakamaQueue::EnequeRpc(Handle<NkStorageSession> session, std::string name, std::string payload,
                                      ServerCallOptions options) {
    const TaskCompletionSource<NkResp> pending;
    Enqueue(RpcJob(std::move(session), std::move(name), std::move(payload), std::move(options), pending));
    return pending.GetTask();
}

void NkNakamaQueue::Reconnect(Handle<NkStorageSession> session) {
    Enqueue(ReconnectJob(std::move(session)));
}

Routine NkNakamaQueue::ReconnectJob(Handle<NkStorageSession> session) {
    // A session that is gone has nothing to reconnect.
    if (!session) {
        co_return;
    }
    // A request that finds the limit reached makes no attempt and only clears the count, so the
    // request after it starts afresh. With a limit of 3 and no success, requests one to three each
    // try, the fourth gives up, and the fifth is attempt 1 again.
    if (reconnects >= session->MaxReconnectCount) {
        reconnects = 0;
        co_return;
    }
    // Counted before the wait, so an attempt that fails or throws stays counted; only a success
    // below clears it.
    const int attempt = ++reconnects;
    const int wait = ReconnectWaitSeconds(*session, attempt);
    try {
        session->Invalidate();
        session->DLog(Format("Auth: Reconnecting in {0} seconds (number {1}).", wait, attempt), Debug);
        // The session may disappear during this wait, which is why the catch tests the handle
        // again before logging.
        co_await WaitRealSeconds(wait);
        const NkError result = co_await session->UpdateAuth("Reconnect");
        if (result.Success()) {
            reconnects = 0;
        }
    } catch (const std::exception& error) {
        if (session) {
            session->DLog(Format("Exception return from UpdateAuth reconnect {0}", error.what()), Debug);
        }
    }
}

}  // namespace brinehold
