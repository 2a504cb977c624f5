/*
 * Declares the storage client that keeps one session by value and offers it to the rest of the
 * program through the storage interface. The setters and the cluster loader answer at once with an
 * `NkError`, `UpdateAuth` answers through a task, and the requests to the server return a `Result`
 * and take a `Completion` as well. A write is put together by the caller: `BeginCollection` gives
 * the collection, `AddCollectionFile` extends it and `WriteCollection` takes it read-only.
 */
#pragma once

#include "framework/services/AbstractService.h"
#include "server/storage/INkStorageService.h"

namespace brinehold {

/// The client of the game server's cloud storage. Its session lasts as long as it does.
class NkStorageService : public AbstractService, public INkStorageService {
public:
    NkStorageService();

    // The lifecycle hooks do no work: the session is a plain member, built by the constructor and
    // torn down with the service.
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
    // Answers at once without touching the session, so `ErrorOk` here says nothing about requests
    // that are still running.
    NkError GracefulClose() const { return NkError::ErrorOk; }

    NkError SetAuthMethod(Ref<NkAuthMethod> authMethod) override;
    NkError SetAuthToken(std::string token) override;
    NkError SetDeviceId(std::string deviceId) override;
    NkError SetServerInfo(std::string serverName, int port, std::string serverKey, bool isHttps) override;
    NkError LoadNamedCluster(const std::string& clusterName, const std::string& definitions) override;
    NkError SetApplicationInfo(std::string apiVersion, std::string appId, std::string appVersion, std::string platform,
                               std::string mistraelUserId) override;
    NkError SetRetryConnect(bool retry) override;
    NkError SetReconnects(int shortest, int longest, int count) override;
    NkError SetDuplicateFilter(bool rejectDuplicates) override;
    NkError UseSocket(bool useSocket) override;
    void SetGlobalRetryConfiguration(RetryConfiguration configuration) override;
    NkError SetDiagnosticLog(NkStorageSession::LogLevel level, Action<const std::string&> log) override;
    NkError SetActiveDeviceNotification(NkActiveDeviceCallback callback) override;
    NkError SetConnectStatusNotification(NkConnectStatusCallback callback) override;

    std::string Version() const override;
    Handle<NkStorageSession> GetSession() override;
    void StorageLog(const std::string& message, NkStorageSession::LogLevel level) const override;
    Task<NkError> UpdateAuth(std::string context, bool ignoreConnecting, ServerCallOptions options) override;

    NkReqWrite::Collection BeginCollection() const override;
    // The file goes into the caller's own `collection`, hence the non-const reference on a const
    // method.
    NkError AddCollectionFile(NkReqWrite::Collection& collection, const std::string& key, const std::string& value,
                              bool compressed, bool isPublic) const override;

    // `options` carries the canceller of the call, as `ServerCallSource::Options` fills it in.
    Result<NkRespWrite> WriteCollection(const NkReqWrite::Collection& collection, bool userData,
                                        Completion<NkRespWrite> completion, ServerCallOptions options) override;
    Result<NkRespGet> GetCollection(NkReqGet::GetContent query, Completion<NkRespGet> completion,
                                    ServerCallOptions options) override;
    Result<NkRespGetInfo> GetCollectionInfo(Completion<NkRespGetInfo> completion, ServerCallOptions options) override;
    Result<NkRespSimple> SetStorageOwnership(Completion<NkRespSimple> completion, ServerCallOptions options) override;
    Result<NkRespSimple> HardDelete(Completion<NkRespSimple> completion, ServerCallOptions options) override;

private:
    NkStorageSession Session;
};

}  // namespace brinehold
