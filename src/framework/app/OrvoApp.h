#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/app/OrvoAppConfig.h"
#include "framework/app/TierGates.h"
#include "framework/info/Mode.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IMSTLAttributionService;
class IMSTLCoreComplianceService;

/// Starts the service framework, once for each run of the application, in four tiers: storage, user id and core
/// compliance; analytics; attribution, consent and scheduling; A/B tests. There is no time-out: while a compliance
/// service stays silent, the tiers after it do not start.
class OrvoApp : public LifetimeOwner {
public:
    OrvoApp();
    ~OrvoApp() override;

    /// Throws `OrvoException` for a configuration without an app id. Does nothing once the framework is up, and must
    /// not be called while it is starting.
    static void Init(OrvoAppConfig config);
    static Event<>& OnInitCompleted();
    static bool Initialized();

    /// These two throw when the contexts were missing at `Init`.
    static std::optional<std::string> AppId();
    static Mode RunMode();

    /// False and -1 until tier 3.
    static bool IsFirstInstallSession();
    static std::int64_t GetFirstInstallTimestamp();

    /// Whether to ask for tracking permission at this start. The question and a refusal go to analytics.
    static bool ShouldShowAppleAppTrackingTransparencyPopup();

private:
    void Start(OrvoAppConfig config);
    void ForceCulture() const;
    void RequireContexts(const char* keyName) const;
    void LoadCoreTier1Services();
    void LoadCoreTier2Services();
    void LoadCoreTier3Services();
    void LoadCoreTier4Services();
    void Complete();
    bool OnboardingAllowsPopup() const;

    Ref<Logger> logger;
    TierGates gates;
    OrvoAppConfig appConfig;
    bool ctxInitialized = false;
    bool initialized = false;
    Event<> initCompleted;
    Ref<IMSTLCoreComplianceService> mstlCoreComplianceService;
    Ref<IMSTLAttributionService> mstlCoreAttributionService;
};

}  // namespace brinehold
