#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"
#include "server/session/NkError.h"

namespace brinehold {

class NkStorageSession;

/// The stored keys to read. Absent means all of them, and empty means none.
using NkKeys = std::optional<std::vector<std::string>>;

/// The header of every storage request. All requests of a session share one.
struct NkReqCall {
    /// The error of the first field that is blank.
    NkError Validate() const;

    std::string ApiVersion;
    std::string AppId;
    std::string AppVersion;
    std::string Platform;
    std::string SdkVersion;
    /// The user id of this installation.
    std::string MistraelUserId;
    std::string ClientTxId;

    JSON_RECORD(NkReqCall, (ApiVersion, "apiVersion"), (AppId, "appId"), (AppVersion, "appVersion"),
                (Platform, "platform"), (SdkVersion, "sdkVersion"), (MistraelUserId, "mistraelUserId"),
                (ClientTxId, "clientTxId"));
};

/// A request to one of the storage functions.
struct NkReq {
    virtual ~NkReq() = default;

    virtual NkError Validate() const { return NkError::ErrorOk; }
    virtual std::string ToJson() const = 0;

    Ref<NkReqCall> Call;

protected:
    NkReq(const Handle<NkStorageSession>& session, const std::string& typeName);
};

/// Asks for the summary, for ownership or for deletion.
struct NkReqSimple : NkReq {
    explicit NkReqSimple(const Handle<NkStorageSession>& session) : NkReq(session, "NkReqSimple") {}
    std::string ToJson() const override;

    JSON_RECORD(NkReqSimple, (Call, "call"));
};

struct NkReqWrite : NkReq {
    struct Kv {
        std::string Key;
        std::string Value;
        bool PublicFlag = false;
        bool Compressed = false;

        JSON_RECORD(Kv, (Key, "key"), (Value, "value"), (PublicFlag, "public"), (Compressed, "compressed"));
    };

    struct WriteContent {
        bool UserData = false;
        std::vector<Kv> Records;

        JSON_RECORD(WriteContent, (UserData, "user_data"), (Records, "records"));
    };

    using Collection = OrderedMap<std::string, Kv>;

    NkReqWrite(const Handle<NkStorageSession>& session, bool userData, const Collection& collection);
    std::string ToJson() const override;

    Ref<WriteContent> Content;

    JSON_RECORD(NkReqWrite, (Call, "call"), (Content, "content"));
};

struct NkReqGet : NkReq {
    struct GetContent {
        /// Absent reads the caller's own storage.
        std::optional<std::string> QueryUserId;
        NkKeys Keys;
        /// Leaves the values out.
        bool MetaOnly = false;
        bool Decompress = false;
        bool UserData = false;

        JSON_RECORD(GetContent, (QueryUserId, "query_user_id"), (Keys, "keys"), (MetaOnly, "metadata_only"),
                    (Decompress, "decompress"), (UserData, "user_data"));
    };

    NkReqGet(const Handle<NkStorageSession>& session, GetContent content);
    std::string ToJson() const override;

    Ref<GetContent> Content;

    JSON_RECORD(NkReqGet, (Call, "call"), (Content, "content"));
};

}  // namespace brinehold
