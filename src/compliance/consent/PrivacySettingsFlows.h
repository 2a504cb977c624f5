#pragma once

#include <optional>
#include <string>

#include "compliance/api/IComplianceAdapter.h"
#include "compliance/consent/IComplianceService.h"
#include "compliance/dialogs/ComplianceDialogType.h"
#include "platform/async/Routine.h"

namespace brinehold {

class ComplianceScreen;
class ConsentFunnel;
class ConsentStore;
class ConsentSync;

/// What the player can do from the privacy settings: change a consent, ask for a copy of their data, or delete it.
class PrivacySettingsFlows : public LifetimeOwner {
public:
    PrivacySettingsFlows(IComplianceService& service, ComplianceScreen& screen, ConsentStore& store, ConsentSync& sync,
                         const ConsentFunnel& funnel,
                         ComplianceServiceConsts::DeleteDataFromDevice onDeleteDataFromDevice);

    /// Answers the screen's dialogs while `owner` lives.
    void Subscribe(const Owner& owner);
    /// Finds out where the player is, and then shows the choices that apply there.
    void Open();

private:
    DialogOptionValues SettingsOptions(bool isCalifornian) const;
    IComplianceAdapter::ErrorHandler ShowErrorOnFailure() const;

    void OnShowMyDataRequest();
    void OnShowMyData(const std::string& email);
    void OnRequestCode(const std::optional<std::string>& email);
    void ResumeVerification(const JsonValue& userdata);
    void OnConfirmation(const std::string& email, const std::string& code);
    void OnRequestNewCode();

    void OnDeleteDataRequest(bool confirmed);
    void OnDeleteDataConfirmedRequest(bool confirmed);
    Routine EraseAndClose();
    void OnDeletedDataRequest();

    void OnConsentResultWithImmediateSync(bool changed, ConsentStatus consentStatus);
    void OnCCPAResultWithImmediateSync(bool changed, ConsentStatus status);

    IComplianceService& service;
    ComplianceScreen& screen;
    ConsentStore& store;
    ConsentSync& sync;
    const ConsentFunnel& funnel;
    ComplianceServiceConsts::DeleteDataFromDevice onDeleteDataFromDevice;
};

}  // namespace brinehold
