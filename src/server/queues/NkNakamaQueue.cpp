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

Routine UpdateAuthJob(Handle<NkStorageSession> session, std::string context, bool ignoreConnecting,
                      ServerCallOptions options, TaskCompletionSource<NkError> pending) {
    try {
        pending.SetResult(co_await session->UpdateAuth(context + " - queued", ignoreConnecting, options));
    } catch (const std::exception& error) {
        session->DLog(Format("Exception return from EnqueueUpdateAuth  {0}", error.what()), Debug);
        pending.SetResult(NkError::ErrorUnknown);
    }
}

Routine RpcJob(Handle<NkStorageSession> session, std::string name, std::string payload, ServerCallOptions options,
               TaskCompletionSource<NkResp> pending) {
    session->DLog(Format("Executing from queue: {0} payload length {1}", name, Strings::Utf16Length(payload)), Debug);
    try {
        pending.SetResult(co_await session->RpcCall(name, std::move(payload), options));
    } catch (const std::exception& error) {
        session->DLog(Format("Exception return from EnqueRpc  {0}", error.what()), Debug);
        pending.SetResult(NkResp());
    }
}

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
    if (reconnects >= session->MaxReconnectCount) {
        reconnects = 0;
        co_return;
    }
    const int attempt = ++reconnects;
    const int wait = ReconnectWaitSeconds(*session, attempt);
    try {
        session->Invalidate();
        session->DLog(Format("Auth: Reconnecting in {0} seconds (number {1}).", wait, attempt), Debug);
        co_await WaitRealSeconds(wait);
        const NkError result = co_await session->UpdateAuth("Reconnect");
        if (result.Success()) {
            reconnects = 0;
        }
    } catch (const std::exception& error) {
        session->DLog(Format("Exception return from UpdateAuth reconnect {0}", error.what()), Debug);
    }
}

}  // namespace brinehold
