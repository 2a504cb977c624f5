#pragma once

#include <string>

#include "compliance/core/AppTrackingAuthorizationStatus.h"
#include "framework/services/IService.h"
#include "platform/core/Event.h"

namespace brinehold {

namespace ComplianceServiceNames {
inline constexpr char AppleAppTrackingTransparency[] = "Apple-AppTrackingTransparency";
}

/// One set of rules that may restrict what the game learns about the player.
class IComplianceImplementationService : public virtual IService {
public:
    virtual std::string Name() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
};

/// Holds the player's answer to the system's tracking question.
class IMSTLAppleAppTrackingComplianceService : public IComplianceImplementationService {
public:
    /// `NotDetermined` when the service is disabled or the platform does not ask.
    virtual AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const = 0;

    Event<> OnInitialized;
};

}  // namespace brinehold
