#pragma once

#include <map>
#include <optional>
#include <string>

#include "accounts/abtests/ABTestUserData.h"
#include "accounts/abtests/IABTestService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IABTest;
class IABTestApiAdapter;
class IAnalyticsService;
class IPersistencyService;
class IUserService;
struct ABTestNotifyStatusRequest;
struct ABTestNotifyStatusResponse;
struct ABTestStatusResponse;

namespace ABTestServiceConsts {
struct Refusal;
}

/// Decides once in each start whether the player takes part in a test. A player outside one is offered to the server,
/// which may assign a variant; a player inside one asks whether the test has released them. The variant goes to the
/// `IABTest` with the test's slug, and the keys of test and variant go into every analytics event.
class ABTestService : public AbstractService, public IABTestService {
public:
    ABTestService();

    void Awake() override;
    void Start() override;
    void Destroy() override;

    Ref<ABTestInstanceData> GetRegisteredTest() const override { return abTestUserData->currentInstance; }
    bool IsInABTest() const override;
    bool IsABTestLoading() const override { return isAbTestLoading; }
    bool IsABTestLoaded() const override { return isAbTestLoaded; }
    bool ForceToExitCurrentTest() override;

private:
    void ReadImplementations();
    void RequireListeners() const;
    bool HasInstanceStatus(const char* status) const;
    Ref<IABTest> FindImplementation(const std::string& slug) const;

    void RegisterUnlessThrottled();
    void Register();
    void OnTestOffered(const ABTestInstanceData& data);
    void Refuse(const std::string& testKey, const ABTestServiceConsts::Refusal& refusal);
    void TakeTest(const ABTestInstanceData& data);

    /// An acceptance, or with a reason a rejection.
    ABTestNotifyStatusRequest MakeNotification(const std::string& testKey, std::optional<std::string> reason) const;
    void Notify(const std::string& testKey, std::optional<std::string> rejectReason = {});
    void OnNotified(const ABTestNotifyStatusResponse& response);

    void AskForTestStatus();
    void OnTestStatus(const ABTestStatusResponse& response);
    void Release(const std::string& testStatus);
    void MoveToHistory();

    bool WasForcedOutOf(const std::string& testKey) const;
    void NotifyForcedExit(const std::string& testKey);
    void ForgetForcedExit(const std::string& testKey);

    void EndLoading(const char* message);
    void FinishSilently();
    void FinishWithError(int errorCode, const std::string& errorMessage);
    void FinishWithSuccess();
    void FinishWithExitTest(const Ref<ABTestInstanceData>& instance);

    void RegisterAnalyticsPayload();
    void RemoveAnalyticsPayload();
    void PersistConfig();
    void PersistCurrentInstance();

    ServiceDependency<IPersistencyService> persistenceService{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    /// Shared with the analytics payload, which may outlive this service.
    Ref<ABTestUserData> abTestUserData = MakeRef<ABTestUserData>();
    ABTestConfigData abTestServiceConfigData;
    Ref<IABTestApiAdapter> apiAdapter;
    std::map<std::string, Ref<IABTest>> testImplMap;
    bool analyticsPayloadSetFlag = false;
    bool isAbTestLoading = false;
    bool isAbTestLoaded = false;
};

}  // namespace brinehold
