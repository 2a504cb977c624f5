#pragma once

#include <string>

#include "platform/async/Task.h"
#include "platform/net/game_server/ServerCallOptions.h"
#include "server/queues/NkJobQueue.h"
#include "server/session/NkResp.h"

namespace brinehold {

class NkStorageSession;

/// The transmit queue: it starts a session's calls, log-ins and reconnects. They may end in any order.
class NkNakamaQueue : public NkJobQueue {
public:
    NkNakamaQueue();

    static Handle<NkNakamaQueue> Instance();
    static bool Exists();

    /// Neither task fails: an exception becomes `ErrorUnknown`.
    Task<NkError> EnqueueUpdateAuth(Handle<NkStorageSession> session, std::string context, bool ignoreConnecting,
                                    ServerCallOptions options);
    Task<NkResp> EnequeRpc(Handle<NkStorageSession> session, std::string name, std::string payload,
                           ServerCallOptions options);

    /// Makes one attempt after a random wait. If it fails, the socket's closed event asks for the next.
    void Reconnect(Handle<NkStorageSession> session);

private:
    Routine ReconnectJob(Handle<NkStorageSession> session);

    /// The attempts since the last one that succeeded.
    int reconnects = 0;
};

}  // namespace brinehold
