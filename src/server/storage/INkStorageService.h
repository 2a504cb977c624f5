#pragma once

#include <functional>
#include <string>

#include "framework/services/IService.h"
#include "server/session/NkStorageSession.h"
#include "server/storage/NkRequests.h"
#include "server/storage/NkResponses.h"

namespace brinehold {

/// Owns and configures the game-server session, and makes the five calls of the cloud storage on it. The outcome of a
/// storage call is in its response's `Error`; its task does not fail.
class INkStorageService : public virtual IService {
public:
    template <class Response>
    using Result = Task<Ref<Response>>;
    /// Called for every outcome, through the message queue when there is one. It may be empty.
    template <class Response>
    using Completion = std::function<int(Response&)>;

    virtual NkError SetAuthMethod(Ref<NkAuthMethod> authMethod) = 0;
    virtual NkError SetAuthToken(std::string token) = 0;
    virtual NkError SetDeviceId(std::string deviceId) = 0;
    virtual NkError SetServerInfo(std::string serverName, int port, std::string serverKey, bool isHttps) = 0;
    /// `definitions` is a JSON array of `NkCluster` records.
    virtual NkError LoadNamedCluster(const std::string& clusterName, const std::string& definitions) = 0;
    /// Stores the new request header even when it is invalid.
    virtual NkError SetApplicationInfo(std::string apiVersion, std::string appId, std::string appVersion,
                                       std::string platform, std::string mistraelUserId) = 0;
    virtual NkError SetRetryConnect(bool retry) = 0;
    virtual NkError SetReconnects(int shortest, int longest, int count) = 0;
    virtual NkError SetDuplicateFilter(bool rejectDuplicates) = 0;
    virtual NkError UseSocket(bool useSocket) = 0;
    /// Has no effect until the session has a client.
    virtual void SetGlobalRetryConfiguration(RetryConfiguration configuration) = 0;
    /// An empty callback leaves the present one in place.
    virtual NkError SetDiagnosticLog(NkStorageSession::LogLevel level, Action<const std::string&> log) = 0;
    virtual NkError SetActiveDeviceNotification(NkActiveDeviceCallback callback) = 0;
    virtual NkError SetConnectStatusNotification(NkConnectStatusCallback callback) = 0;

    virtual std::string Version() const = 0;
    virtual Handle<NkStorageSession> GetSession() = 0;
    virtual void StorageLog(const std::string& message, NkStorageSession::LogLevel level) const = 0;
    virtual Task<NkError> UpdateAuth(std::string context, bool ignoreConnecting, ServerCallOptions options) = 0;

    virtual NkReqWrite::Collection BeginCollection() const = 0;
    virtual NkError AddCollectionFile(NkReqWrite::Collection& collection, const std::string& key,
                                      const std::string& value, bool compressed, bool isPublic) const = 0;

    virtual Result<NkRespWrite> WriteCollection(const NkReqWrite::Collection& collection, bool userData,
                                                Completion<NkRespWrite> completion, ServerCallOptions options) = 0;
    virtual Result<NkRespGet> GetCollection(NkReqGet::GetContent query, Completion<NkRespGet> completion,
                                            ServerCallOptions options) = 0;
    virtual Result<NkRespGetInfo> GetCollectionInfo(Completion<NkRespGetInfo> completion,
                                                    ServerCallOptions options) = 0;
    virtual Result<NkRespSimple> SetStorageOwnership(Completion<NkRespSimple> completion,
                                                     ServerCallOptions options) = 0;
    virtual Result<NkRespSimple> HardDelete(Completion<NkRespSimple> completion, ServerCallOptions options) = 0;
};

}  // namespace brinehold
