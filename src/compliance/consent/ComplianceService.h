#pragma once

#include <memory>
#include <string>

#include "compliance/consent/ComplianceServiceConsts.h"
#include "compliance/consent/IComplianceService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class ComplianceScreen;
class ConsentFunnel;
class ConsentStore;
class ConsentSync;
class IAnalyticsService;
class IComplianceAdapter;
class IInstrumentsService;
class IMSTLCoreComplianceService;
class IPersistencyService;
class IUserService;
class PrivacySettingsFlows;

/// Decides which legal dialogs a player must answer before the game may start, and records the answers. The start waits
/// for the player and briefly for the legal version, but never for a report to the server.
class ComplianceService : public AbstractService, public IComplianceService {
public:
    explicit ComplianceService(ComplianceServiceConsts::DeleteDataFromDevice onDeleteDataFromDevice);
    ~ComplianceService() override;

    void Awake() override;
    void Start() override;
    void Destroy() override;

    void ShowPrivacyPolicySettings() override;
    ConsentStatus GetCCPAConsentStatus() const override;
    ConsentStatus GetGDPRConsentStatus() const override;
    bool IsGDPRApplies() const override;
    bool IsCCPADenied() const override { return GetCCPAConsentStatus() == ConsentStatus::Deny; }
    bool IsAnyComplianceApplies() const override { return IsGDPRApplies() || IsCCPADenied(); }
    ConsentStatus GetCurrentComplianceConsentStatus() const override;

private:
    void CreateCollaborators();
    bool CreateDialog();
    void SubscribeToLinks();
    void OpenLegalPage(const char* urlSetting);

    void ShowDialogueOrCompleteProcessAccordingToLegalVersion();
    void ShowDialogueOrCompleteProcess(bool isLegalAmended);
    /// Says whether any dialog was queued.
    bool BuildDialogQueue(bool localTermsOfServiceStatus, bool isLegalAmended);
    void QueueNotice(bool isExistingPlayer, bool isLegalAmended);
    bool IsGDPRConsentDue();
    void OnTermOfServiceResult();
    void OnConsentResult(bool allowed);
    void CompleteProcess();

    void SubscribeApplicationPauseNotifier();
    void OnApplicationPauseStatus(bool paused);

    ServiceDependency<IPersistencyService> persistenceService{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    ServiceDependency<IInstrumentsService> instrumentsService{this};
    ServiceDependency<IMSTLCoreComplianceService> coreComplianceService{this};
    ComplianceServiceConsts::DeleteDataFromDevice onDeleteDataFromDevice;

    Ref<IComplianceAdapter> adapter;
    Ref<ConsentStore> store;
    Ref<ConsentFunnel> funnel;
    Ref<ConsentSync> sync;
    Ref<ComplianceScreen> screen;
    Ref<PrivacySettingsFlows> privacySettings;
    /// Owns the listeners on the dialogs and on the pause reporter.
    std::unique_ptr<Lifetime> subscriptions = std::make_unique<Lifetime>();

    /// Empty for a player who has never started a version that stores it.
    std::string originalLocale;
    std::string currentLocale;
};

}  // namespace brinehold
