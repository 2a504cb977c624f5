#pragma once

#include "server/socket/NkConnection.h"

namespace brinehold {

/// A connection that adds only a log line to socket errors.
class NkDefaultConnection : public NkConnection {
public:
    using NkConnection::NkConnection;

    void ReceivedErrorCall(std::exception_ptr exception) override {
        DLog("Override Socket exception: " + NkStorageSession::SafeMsg(exception), NkStorageSession::LogLevel::Debug);
        NkConnection::ReceivedErrorCall(exception);
    }
};

}  // namespace brinehold
