/*
 * Gives the server's storage answers their C++ shape. A record pairs the shared Call header with,
 * where there is a payload, a nested content type of its own, and JSON_RECORD ties the members to
 * their wire names. The storage service fills the records from JSON, and the instance layer copies
 * what the game needs out of Content. Derived records list Call again beside Content.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"
#include "server/session/NkResp.h"

namespace brinehold {

/// The header of every storage response.
struct NkRespCall {
    std::string TransactionId;
    /// The player's user id at the game server.
    std::string NakamaId;
    /// The id of an `NkError`.
    int ErrorCode = 0;
    std::string Status;
    std::int64_t Timestamp = 0;
    std::string ClientTxId;

    JSON_RECORD(NkRespCall, (TransactionId, "transactionId"), (NakamaId, "nakamaId"), (ErrorCode, "errorCode"),
                (Status, "status"), (Timestamp, "timestamp"), (ClientTxId, "clientTxId"));
};

/// The answer to a claim or a deletion, and the start of every other.
struct NkRespSimple : NkResp {
    // Held by reference and filled in by parsing. ReadAnswer takes the outcome of the call from
    // its ErrorCode.
    Ref<NkRespCall> Call;

    JSON_RECORD(NkRespSimple, (Call, "call"));
};

struct NkRespWrite : NkRespSimple {
    struct WriteContent {
        /// The hash of each value as the server stored it.
        OrderedMap<std::string, std::string> Records;

        JSON_RECORD(WriteContent, (Records, "field_hashes"));
    };

    // May be empty, so readers test it first. ResultOf detects the member by this name at compile
    // time; under another name the payload would be skipped without a compile error.
    Ref<WriteContent> Content;

    JSON_RECORD(NkRespWrite, (Call, "call"), (Content, "content"));
};

struct NkRespGet : NkRespSimple {
    struct Record {
        std::string Value;
        std::string Hash;
        bool PublicField = false;
        bool Compressed = false;
        std::string AppVersion;
        std::string WritingMistraelUserId;
        std::int64_t Updated = 0;

        JSON_RECORD(Record, (Value, "value"), (Hash, "hash"), (PublicField, "public_flag"), (Compressed, "compressed"),
                    (AppVersion, "app_version"), (WritingMistraelUserId, "writing_mistrael_user_id"),
                    (Updated, "updated"));
    };

    // RememberIdentities looks for MistraelUserId by name at compile time, here and in
    // GetInfoContent, to update the session's LastReportedOwner.
    struct GetContent {
        /// The installation that owns the storage.
        std::string MistraelUserId;
        std::int64_t Updated = 0;
        OrderedMap<std::string, Record> Records;

        JSON_RECORD(GetContent, (MistraelUserId, "mistrael_user_id"), (Updated, "updated"), (Records, "records"));
    };

    Ref<GetContent> Content;

    JSON_RECORD(NkRespGet, (Call, "call"), (Content, "content"));
};

struct NkRespGetInfo : NkRespSimple {
    struct GetInfoContent {
        // Travels as "record_count", unlike its member name.
        int KeyCount = 0;
        std::int64_t LastRead = 0;
        std::int64_t ReadCount = 0;
        std::int64_t Updated = 0;
        std::string MistraelUserId;
        std::string LastOwner;
        std::int64_t OwnedCount = 0;
        bool AdminLock = false;

        JSON_RECORD(GetInfoContent, (KeyCount, "record_count"), (LastRead, "last_read"), (ReadCount, "read_count"),
                    (Updated, "updated"), (MistraelUserId, "mistrael_user_id"), (LastOwner, "last_owner"),
                    (OwnedCount, "owned_count"), (AdminLock, "admin_lock"));
    };

    Ref<GetInfoContent> Content;

    JSON_RECORD(NkRespGetInfo, (Call, "call"), (Content, "content"));
};

}  // namespace brinehold
