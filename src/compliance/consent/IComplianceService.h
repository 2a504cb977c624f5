#pragma once

#include "compliance/consent/ComplianceEventArgs.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"

namespace brinehold {

/// Asks for, stores and synchronises the player's consents.
class IComplianceService : public virtual IService {
public:
    virtual void ShowPrivacyPolicySettings() = 0;
    virtual ConsentStatus GetCCPAConsentStatus() const = 0;
    virtual ConsentStatus GetGDPRConsentStatus() const = 0;
    virtual bool IsGDPRApplies() const = 0;
    virtual bool IsCCPADenied() const = 0;
    virtual bool IsAnyComplianceApplies() const = 0;
    /// A CCPA opt-out comes first, then the GDPR consent where that applies.
    virtual ConsentStatus GetCurrentComplianceConsentStatus() const = 0;

    /// Raised once, when every dialog that was due at the start has been answered. It carries the GDPR consent.
    Event<const ComplianceEventArgs&> OnBootChecksCompleted;
    Event<const ComplianceEventArgs&> OnCCPAConsentChanged;
    Event<const ComplianceEventArgs&> OnGDPRConsentChanged;
};

}  // namespace brinehold
