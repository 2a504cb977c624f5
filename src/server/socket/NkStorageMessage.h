#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Action.h"
#include "platform/core/DateTime.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// The content of a storage notification. `Message` is itself JSON.
struct NkStorageMessageEnvelope {
    std::string Message;

    JSON_RECORD(NkStorageMessageEnvelope, (Message, "content"));
};

/// The news that another installation has claimed the cloud storage.
struct NkStorageMessage {
    static constexpr char MessageOwnerSwitch[] = "MistraelUserIdSwitch";
    // These two subjects say the opposite of what they do. The server sends them so.
    static constexpr char MessagePersistSyslog[] = "SessionSyslogOn";
    static constexpr char MessageSessionSyslog[] = "PersistentSyslogOn";
    static constexpr char MessageEndSyslog[] = "AllSyslogOff";
    static constexpr char MessageConnectionStatus[] = "ConnectionStatusInfo";

    static bool IsStorageMessage(std::string_view subject);

    std::string NakamaId;
    std::string Version;
    /// The new owner.
    std::string MistraelUserId;
    std::int64_t Timestamp = 0;
    std::string BatchId;
    int BatchCount = 0;
    int Error = 0;

    JSON_RECORD(NkStorageMessage, (NakamaId, "nakamaId"), (Version, "version"), (MistraelUserId, "mistraelUserId"),
                (Timestamp, "timestamp"), (BatchId, "batch_id"), (BatchCount, "batch_count"), (Error, "error"));
};

/// The state of the cloud storage, which the server reports whenever a socket connects.
struct NkStorageConnectionStatus {
    int KeyCount = 0;
    std::int64_t LastRead = 0;
    std::int64_t ReadCount = 0;
    std::int64_t Updated = 0;
    std::string MistraelUserId;
    std::string LastOwner;
    std::int64_t OwnedCount = 0;
    std::int64_t ServerTime = 0;
    std::string BatchId;
    /// How many sockets the account has open.
    int BatchCount = 0;
    int ErrorCode = 0;

    JSON_RECORD(NkStorageConnectionStatus, (KeyCount, "record_count"), (LastRead, "last_read"),
                (ReadCount, "read_count"), (Updated, "updated"), (MistraelUserId, "mistrael_user_id"),
                (LastOwner, "last_owner"), (OwnedCount, "owned_count"), (ServerTime, "server_time"),
                (BatchId, "batch_id"), (BatchCount, "batch_count"), (ErrorCode, "error_code"));
};

using NkActiveDeviceCallback = Action<const std::string& /*subject*/, const NkStorageMessage&, DateTime /*utcNow*/>;
using NkConnectStatusCallback = Action<const NkStorageConnectionStatus&>;

}  // namespace brinehold
