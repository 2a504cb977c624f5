/*
 * Declares the service that tells whether the tracking prompt is supported and how it was
 * answered, with one controller behind those answers.
 */
#pragma once

#include "compliance/core/IMSTLAppleAppTrackingComplianceService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class AppTrackingTransparencyController;

/// Initializes in the frame after its start, whether it is enabled or not.
class MSTLAppleAppTrackingComplianceService : public AbstractService, public IMSTLAppleAppTrackingComplianceService {
public:
    explicit MSTLAppleAppTrackingComplianceService(bool enabled);

    void Awake() override;
    void Start() override;
    void Destroy() override;

    std::string Name() const override { return ComplianceServiceNames::AppleAppTrackingTransparency; }
    bool IsEnabled() const override { return enabled; }
    bool IsInitialized() const override { return isInitialized; }
    bool IsSupported() const override;
    AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const override;

private:
    // Null before Awake and after Destroy. IsSupported() dereferences it without a check.
    Ref<AppTrackingTransparencyController> attController;
    // Fixed at construction. When false it masks the status as NotDetermined, while IsSupported()
    // still reports what the controller says.
    bool enabled;
    bool isInitialized = false;
};

}  // namespace brinehold
