#include "framework/app/OrvoApp.h"

#include <utility>
#include <vector>

#include "accounts/abtests/ABTestService.h"
#include "accounts/user/UserService.h"
#include "analytics/service/AnalyticsService.h"
#include "compliance/attribution/MSTLAttributionService.h"
#include "compliance/consent/ComplianceService.h"
#include "compliance/core/EngineComplianceListenerService.h"
#include "compliance/core/MSTLCoreComplianceAnalyticsHelper.h"
#include "compliance/core/MSTLCoreComplianceService.h"
#include "framework/app/CoreAppContextInitializer.h"
#include "framework/context/Context.h"
#include "framework/context/CoreAppConsts.h"
#include "framework/errors/OrvoCoreErrors.h"
#include "framework/errors/OrvoErrorRepository.h"
#include "framework/errors/OrvoExceptionHelper.h"
#include "framework/events/AnalyticsEventTrack.h"
#include "framework/events/EventDispatcher.h"
#include "framework/persistence/PersistencyService.h"
#include "framework/persistence/PreferencesAdapter.h"
#include "framework/scene/TaskSchedulerService.h"
#include "framework/services/ServiceLocator.h"
#include "platform/core/Application.h"
#include "platform/core/Culture.h"
#include "platform/core/Strings.h"
#include "store/instruments/InstrumentsService.h"

namespace brinehold {
namespace {

constexpr char TypeName[] = "Orvanto.Framework.Core.App.OrvoApp";

/// A missing callback stays missing, so that the service can tell.
template <class... Args>
void Attach(Event<Args...>& event, const Owner& owner, const Action<Args...>& callback) {
    if (callback) {
        event.Add(owner, callback);
    }
}

const char* ReasonNotToAsk(bool supported, bool answered) {
    if (!supported) {
        return "not_supported";
    }
    return answered ? "responded_before" : "unknown";
}

}  // namespace

OrvoApp::OrvoApp()
    : logger(Logger::Factory::Create(TypeName)),
      gates(
          logger,
          [this] {
              LoadCoreTier2Services();
              LoadCoreTier3Services();
          },
          [this] { Complete(); }) {}

OrvoApp::~OrvoApp() = default;

void OrvoApp::Init(OrvoAppConfig config) {
    Slot<OrvoApp>().Start(std::move(config));
}

Event<>& OrvoApp::OnInitCompleted() {
    return Slot<OrvoApp>().initCompleted;
}

bool OrvoApp::Initialized() {
    return Slot<OrvoApp>().initialized;
}

void OrvoApp::Start(OrvoAppConfig config) {
    if (initialized) {
        logger->Debug("Orvanto Core App already initialized, skipping init this request!!!");
        return;
    }
    logger->Debug("Starting initialization Orvanto Core App =================================================");
    appConfig = std::move(config);
    ForceCulture();

    logger->Info("Starting OrvoErrorRepository...");
    OrvoErrorRepository::Start();
    if (!appConfig.Validate()) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::SdkNotConfiguredProperlyToRun, ErrorSource{TypeName},
                                                   {TypeName});
    }

    logger->Info("Creating CoreApp context.");
    CoreAppContextInitializer::Run(appConfig);
    const Context& context = Context::GetInstance();
    ctxInitialized = context.HasContext(CoreAppConsts::Context::Name) && context.HasContext("AnalyticsService");

    logger->Info("Starting core frameworks... [{0}]", ctxInitialized);
    LoadCoreTier1Services();
}

void OrvoApp::ForceCulture() const {
    const std::string& name = appConfig.ForceCultureThreadInfo;
    if (name.empty()) {
        return;
    }
    logger->Debug("Current Culture = {0}", Culture::CurrentDisplayName());
    if (Strings::EqualsIgnoreCase(name, "invariant")) {
        logger->Debug("Culture info overwriting for current thread to Invariant");
        Culture::SetCurrent(Culture::Invariant);
    } else {
        logger->Debug("Culture info overwriting for current thread: {0}", name);
        Culture::SetCurrent(name);
    }
    logger->Debug("Current Culture After Modification = {0}", Culture::CurrentDisplayName());
}

void OrvoApp::LoadCoreTier1Services() {
    logger->Info("Loading Tier 1 core services...");
    mstlCoreComplianceService = MakeRef<MSTLCoreComplianceService>();
    mstlCoreComplianceService->OnServiceInitialized.Add(this, [this] { gates.CoreComplianceReady(); });
    auto& trackingChanged = mstlCoreComplianceService->OnAppleAppTrackingTransparencyConsentChanged;
    trackingChanged.Add(this, [this, &trackingChanged](AppTrackingAuthorizationStatus status) {
        trackingChanged.Remove(this);
        logger->Info("=== OrvoApp received AppTrackingAuthorizationStatus change signal -- {0}", status);
        gates.TrackingAnswered();
    });

    const std::vector<Ref<IDataStoreAdapter>> backEnds{MakeRef<PreferencesAdapter>()};
    ServiceLocator::Instance().LoadServices({
        ServiceEntry::Of<IPersistencyService>(MakeRef<PersistencyService>(backEnds)),
        ServiceEntry::Of<IUserService>(MakeRef<UserService>()),
        ServiceEntry::Of<IMSTLCoreComplianceService>(mstlCoreComplianceService),
    });
    logger->Info("Completed loading Tier 1 core services...");
    gates.Tier1Loaded();
}

void OrvoApp::LoadCoreTier2Services() {
    logger->Info("Loading Tier 2 core services...");
    const auto analytics = MakeRef<AnalyticsService>();
    ServiceLocator::Instance().LoadServices({
        ServiceEntry::Of<IAnalyticsService>(analytics),
        ServiceEntry::Of<EngineComplianceListenerService>(MakeRef<EngineComplianceListenerService>()),
    });
    logger->Info("Completed starting Tier 2 core services...");

    const auto trackAnalyticsEventListener = [analytics](const std::string&, const VariantMap& payload) {
        AnalyticsEventTrack::Forward(payload, *analytics);
    };
    EventDispatcher::AddEventListener(AnalyticsEventTrack::EventType, this, trackAnalyticsEventListener);
}

void OrvoApp::LoadCoreTier3Services() {
    logger->Info("Loading Tier 3 core services...");
    const auto consent = MakeRef<ComplianceService>(appConfig.OnDeleteDataFromDeviceCallback);
    consent->OnBootChecksCompleted.Add(this, [this](const ComplianceEventArgs&) { gates.ConsentChecksCompleted(); });
    mstlCoreAttributionService = MakeRef<MSTLAttributionService>();
    ServiceLocator::Instance().LoadServices({
        ServiceEntry::Of<IMSTLAttributionService>(mstlCoreAttributionService),
        ServiceEntry::Of<IInstrumentsService>(MakeRef<InstrumentsService>()),
        ServiceEntry::Of<IComplianceService>(consent),
        ServiceEntry::Of<ITaskSchedulerService>(MakeRef<TaskSchedulerService>()),
    });
    logger->Debug("Waiting loading Tier 3 core services for Compliance boot event...");
}

void OrvoApp::LoadCoreTier4Services() {
    logger->Info("Loading Tier 4 core services...");
    const auto abTests = MakeRef<ABTestService>();
    Attach(abTests->OnRegisterTestSuccess, this, appConfig.OnABTestRegisterSuccessCallback);
    Attach(abTests->OnRegisterTestFail, this, appConfig.OnABTestRegisterFailCallback);
    Attach(abTests->OnExitTest, this, appConfig.OnABTestExitTestCallback);
    Attach(abTests->OnBootFlowCompleted, this, appConfig.OnABTestBootFlowCompletedCallback);
    ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IABTestService>(abTests)});
    logger->Info("Completed starting Tier 4 core services...");
}

void OrvoApp::Complete() {
    logger->Info("Completed starting Tier 3 core services...");
    logger->Debug("Compliance Service boot complete event received... Continuing to initialize...");
    LoadCoreTier4Services();
    initialized = true;
    logger->Debug("Starting initialization Orvanto Core App ended successfully! =============================");
    initCompleted.Raise();
}

void OrvoApp::RequireContexts(const char* keyName) const {
    if (!ctxInitialized) {
        throw OrvoExceptionHelper::CreateException(OrvoCoreErrors::ServiceParametersAreNotSetInContext,
                                                   ErrorSource{TypeName}, {keyName});
    }
}

std::optional<std::string> OrvoApp::AppId() {
    Slot<OrvoApp>().RequireContexts("CoreAppConsts.Context.KEY__ORVO_APP_ID");
    return Context::GetInstance().GetData<std::string>(CoreAppConsts::Context::Name,
                                                       CoreAppConsts::Context::KeyOrvoAppId);
}

Mode OrvoApp::RunMode() {
    Slot<OrvoApp>().RequireContexts("CoreAppConsts.Context.KEY__APP_RUN_MODE");
    const std::optional<Mode> mode =
        Context::GetInstance().GetData<Mode>(CoreAppConsts::Context::Name, CoreAppConsts::Context::KeyAppRunMode);
    return mode.value_or(Mode::Debug);
}

bool OrvoApp::IsFirstInstallSession() {
    const Ref<IMSTLAttributionService>& attribution = Slot<OrvoApp>().mstlCoreAttributionService;
    return attribution && attribution->IsFirstInstallSession();
}

std::int64_t OrvoApp::GetFirstInstallTimestamp() {
    const Ref<IMSTLAttributionService>& attribution = Slot<OrvoApp>().mstlCoreAttributionService;
    return attribution ? attribution->GetFirstInstallTimestamp() : -1;
}

bool OrvoApp::ShouldShowAppleAppTrackingTransparencyPopup() {
    const OrvoApp& app = Slot<OrvoApp>();
    const IMSTLCoreComplianceService& compliance = *app.mstlCoreComplianceService;
    const bool supported = compliance.IsAppleAppTrackingSupportedOnCurrentDevice();
    const bool authorized = compliance.IsAppleAppTrackingTransparencyConsentAuthorized();
    const bool refused = compliance.IsAppleAppTrackingTransparencyConsentDeniedOrRestricted();
    const bool shouldShow = supported && !authorized && !refused && app.OnboardingAllowsPopup();

    MSTLCoreComplianceAnalyticsHelper::TrackATTFunnelStepPopupQueryEvent(authorized, supported,
                                                                         compliance.IsAppleAppTrackingEnabled());
    app.logger->Info(
        "=== Checking parameters for ShouldShowAppleAppTrackingTransparencyPopup call (shouldShow: {0})\n"
        "|--- IsAppleAppTrackingSupportedOnCurrentDevice({1})\n"
        "|--- IsAppleAppTrackingTransparencyConsentAuthorized({2})\n"
        "|--- IsAppleAppTrackingTransparencyConsentDeniedOrRestricted({3})\n",
        shouldShow, supported, authorized, refused);
    if (!shouldShow) {
        MSTLCoreComplianceAnalyticsHelper::TrackATTFunnelPopupShowStepNotShownEvent(
            ReasonNotToAsk(supported, authorized || refused),
            compliance.AppleAppTrackingTransparencyUserConsentStatus(), "app_start");
    }
    return shouldShow;
}

bool OrvoApp::OnboardingAllowsPopup() const {
    return !appConfig.AppleTrackingOnboardingViewController ||
           !mstlCoreComplianceService->IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() ||
           appConfig.DisplayAppleTrackingOnboardingViewControllerOnEachStartIfNotResponded;
}

}  // namespace brinehold
