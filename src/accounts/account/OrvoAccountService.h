#pragma once

#include <string>
#include <vector>

#include "accounts/account/IOrvoAccountService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IAppleSignInService;
class IFacebookService;
class IMSTLCoreComplianceService;
class IOrvoAccountApiAdapter;
class IPersistencyService;
class ITaskSchedulerService;
class IUserService;
struct RestErrorResponse;

/// Registers an account on the first start and logs in on every later one. It links each social log-in to the
/// account, and the device's identifiers whenever they have changed. All that it knows is in two stored keys.
class OrvoAccountService : public AbstractService, public IOrvoAccountService {
public:
    static constexpr char TokenKey[] = "orvoaccount_token";
    static constexpr char LinkedLocalAuthIdsKey[] = "linked_local_auth_ids";

    OrvoAccountService() : AbstractService("Orvanto.Framework.Services.OrvoAccountService") {}

    void Awake() override;
    void Start() override;
    void Destroy() override;

    std::string GetGameAccountId() override;
    std::string GetOrvoAccountToken() override;
    void LinkGlobalAuthId(const std::string& authToken, const std::string& authIdType, TokenCallback successCallback,
                          Action<> errorCallback) override;
    void LinkLocalAuthIds(const std::vector<LocalAuthId>& localAuthIds, TokenCallback successCallback,
                          Action<> errorCallback) override;
    void Logout(bool reload) override;
    void Reload() override;

    /// Empty while the service is not registered.
    static Ref<IFacebookService> FacebookService();
    static Ref<IAppleSignInService> AppleSignInService();

private:
    void ListenToSocialLogins();
    void ForgetUnreadableToken();
    void Register();
    void Login();
    Action<Ref<RestErrorResponse>> FailAuthentication(const char* logMessage);
    void StoreToken(const std::string& token);
    void CompleteGlobalLink(const std::string& provider, const std::string& oldId, const std::string& token);

    std::vector<LocalAuthId> CollectLocalAuthIds() const;
    std::vector<LocalAuthId> LinkedLocalAuthIds() const;
    void LinkChangedLocalAuthIds();
    void NoteAsLinked(const std::vector<LocalAuthId>& localAuthIds);

    ServiceDependency<IPersistencyService> persistenceService{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<ITaskSchedulerService> taskSchedulerService{this};
    ServiceDependency<IMSTLCoreComplianceService> complianceService{this};
    Ref<IOrvoAccountApiAdapter> apiAdapter;
    Lifetime socialListeners;
};

}  // namespace brinehold
