/*
 * Fills in storage requests from a session and writes them as JSON. The base constructor links the
 * session's shared header into Call, and the write and get constructors then add their content.
 */
#include "server/storage/NkRequests.h"

#include <utility>

#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "server/session/NkStorageSession.h"

namespace brinehold {

NkError NkReqCall::Validate() const {
    // The order decides which error wins: with AppId and Platform both blank, the result is
    // ErrorNullEmptyAppId. ClientTxId is not checked.
    const std::pair<const std::string&, NkError> required[] = {
        {ApiVersion, NkError::ErrorNullEmptyApiVersion}, {AppId, NkError::ErrorNullEmptyAppId},
        {AppVersion, NkError::ErrorNullEmptyAppVersion}, {Platform, NkError::ErrorNullEmptyPlatform},
        {SdkVersion, NkError::ErrorNullEmptySdkVersion}, {MistraelUserId, NkError::ErrorNullEmptyMistraelUserId},
    };
    for (const auto& [field, error] : required) {
        if (Strings::IsBlank(field)) {
            return error;
        }
    }
    return NkError::ErrorOk;
}

NkReq::NkReq(const Handle<NkStorageSession>& session, const std::string& typeName) {
    // Call stays null, and nothing is logged because the log belongs to the session.
    if (!session) {
        return;
    }
    Call = session->RequestHeader;
    if (!Call) {
        session->DLog("Request header in " + typeName + " is null", NkStorageSession::LogLevel::Debug);
    }
}

std::string NkReqSimple::ToJson() const {
    // The qualifier reaches the free function, since a bare ToJson would find this member instead.
    return brinehold::ToJson(*this);
}

NkReqWrite::NkReqWrite(const Handle<NkStorageSession>& session, bool userData, const Collection& collection)
    : NkReq(session, "NkReqWrite") {
    // Without a header Content stays null too.
    if (Call) {
        Content = MakeRef<WriteContent>(WriteContent{userData, collection.Values()});
    }
}

std::string NkReqWrite::ToJson() const {
    return brinehold::ToJson(*this);
}

NkReqGet::NkReqGet(const Handle<NkStorageSession>& session, GetContent content) : NkReq(session, "NkReqGet") {
    if (session) {
        Content = MakeRef<GetContent>(std::move(content));
    }
}

std::string NkReqGet::ToJson() const {
    return brinehold::ToJson(*this);
}

}  // namespace brinehold
