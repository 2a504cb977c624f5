#include "compliance/consent/ComplianceService.h"

#include "accounts/user/IUserService.h"
#include "analytics/service/IAnalyticsService.h"
#include "compliance/api/OrvantoComplianceAdapter.h"
#include "compliance/consent/AdNetworkList.h"
#include "compliance/consent/ApplicationPauseNotifier.h"
#include "compliance/consent/ComplianceScreen.h"
#include "compliance/consent/ConsentFunnel.h"
#include "compliance/consent/ConsentSync.h"
#include "compliance/consent/PrivacySettingsFlows.h"
#include "compliance/consent/Util.h"
#include "compliance/core/IMSTLCoreComplianceService.h"
#include "compliance/phrases/Translator.h"
#include "framework/info/ApplicationInfo.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/net/Network.h"
#include "platform/scene/Scene.h"
#include "store/instruments/IInstrumentsService.h"

namespace brinehold {

using namespace ComplianceServiceConsts;

namespace {

constexpr char ApplicationPauseNotifierName[] = "ApplicationPauseNotifier";

}  // namespace

ComplianceService::ComplianceService(DeleteDataFromDevice onDeleteDataFromDevice)
    : AbstractService("Orvanto.Framework.Services.ComplianceService"),
      onDeleteDataFromDevice(std::move(onDeleteDataFromDevice)) {}

ComplianceService::~ComplianceService() = default;

void ComplianceService::Awake() {
    adapter = MakeRef<OrvantoComplianceAdapter>();
}

void ComplianceService::Start() {
    if (!persistenceService || !userService) {
        logger->Fatal("Service dependency did not work");
        return;
    }
    CreateCollaborators();
    originalLocale = store->Text(PersistencyOriginalLocale);
    currentLocale = ApplicationInfo::CurrentLocale();
    Translator::SwitchTranslationViaSystemLanguage(Device::Facts().locale.Language());

    if (!CreateDialog()) {
        CompleteProcess();
    } else if (Network::IsReachable() && store->Flag(PersistencyLegalVersionSyncedOnce)) {
        ShowDialogueOrCompleteProcessAccordingToLegalVersion();
    } else {
        ShowDialogueOrCompleteProcess(/*isLegalAmended=*/false);
    }

    if (originalLocale != currentLocale) {
        store->SetText(PersistencyOriginalLocale, currentLocale);
    }
    store->SetText(PersistencyLastLocale, currentLocale);
}

void ComplianceService::Destroy() {
    if (screen && screen->Controller()) {
        screen->Controller()->OnQueueCompleted.Remove(this);
    }
    subscriptions = std::make_unique<Lifetime>();
}

void ComplianceService::CreateCollaborators() {
    const ConsentSync::Services services{adapter, userService.Get(), analyticsService.Get(), instrumentsService.Get(),
                                         coreComplianceService.Get()};
    store = MakeRef<ConsentStore>(persistenceService.Get());
    funnel = MakeRef<ConsentFunnel>(analyticsService.Get(), logger);
    sync = MakeRef<ConsentSync>(services, *store, logger);
    screen = MakeRef<ComplianceScreen>(logger);
    privacySettings = MakeRef<PrivacySettingsFlows>(*this, *screen, *store, *sync, *funnel, onDeleteDataFromDevice);
}

bool ComplianceService::CreateDialog() {
    if (!screen->CreateDialog()) {
        return false;
    }
    ComplianceDialogController& dialogs = *screen->Controller();
    dialogs.OnTermOfServiceResult.Add(*subscriptions, [this](bool) { OnTermOfServiceResult(); });
    dialogs.OnConsentResult.Add(*subscriptions, [this](bool allowed) { OnConsentResult(allowed); });
    dialogs.OnShow.Add(*subscriptions, [this](ComplianceDialogType type) { funnel->OnDialogShow(type); });
    dialogs.OnHide.Add(*subscriptions, [this](ComplianceDialogType type, bool closeAction) {
        funnel->OnDialogHide(type, closeAction);
    });
    privacySettings->Subscribe(*subscriptions);
    SubscribeToLinks();
    return true;
}

void ComplianceService::SubscribeToLinks() {
    const auto opens = [this](const char* urlSetting) {
        return [this, urlSetting](ComplianceDialogType) { OpenLegalPage(urlSetting); };
    };
    ComplianceDialogController& dialogs = *screen->Controller();
    dialogs.OnTermsOfServiceOpenRequest.Add(*subscriptions, opens(Urls::TermsOfService));
    dialogs.OnPrivacyPolicyOpenRequest.Add(*subscriptions, opens(Urls::PrivacyPolicy));
    dialogs.OnOrvoPrivacyPolicyOpenRequest.Add(*subscriptions, opens(Urls::OrvoPrivacyPolicy));
    dialogs.OnLegalAdsOpenRequest.Add(*subscriptions, opens(Urls::LegalAds));
}

void ComplianceService::OpenLegalPage(const char* urlSetting) {
    if (screen->ConnectionErrorOccured()) {
        return;
    }
    if (std::string_view(urlSetting) == Urls::TermsOfService) {
        funnel->SendGdprClientAnalyticsEvent("tos_notice", "terms_of_services");
    }
    Device::OpenUrl(Settings::Get(urlSetting));
}

void ComplianceService::ShowDialogueOrCompleteProcessAccordingToLegalVersion() {
    sync->CheckLegalVersion([this](bool isLegalAmended) { ShowDialogueOrCompleteProcess(isLegalAmended); });
}

void ComplianceService::ShowDialogueOrCompleteProcess(bool isLegalAmended) {
    if (!BuildDialogQueue(store->Flag(PersistencyTermsOfServiceStatus), isLegalAmended)) {
        CompleteProcess();
        return;
    }
    screen->Controller()->OnQueueCompleted.Add(this, [this] { CompleteProcess(); });
    screen->Controller()->Dequeue();
}

bool ComplianceService::BuildDialogQueue(bool localTermsOfServiceStatus, bool isLegalAmended) {
    const bool isExistingPlayer = localTermsOfServiceStatus && originalLocale.empty();
    const bool isNoticeDue = !localTermsOfServiceStatus || isExistingPlayer || isLegalAmended;
    const bool isConsentDue = IsGDPRConsentDue();
    if (isNoticeDue) {
        QueueNotice(isExistingPlayer, isLegalAmended);
    }
    if (isConsentDue) {
        screen->Controller()->BuildQueue().Add(ComplianceDialogType::GDPRConsent,
                                               {{DialogOptions::ShowWithAllowDeny, true}});
    }
    return isNoticeDue || isConsentDue;
}

void ComplianceService::QueueNotice(bool isExistingPlayer, bool isLegalAmended) {
    const DialogOptionValues options{
        {DialogOptions::ExistingPlayerFirstTimeAfterHalvorn, isExistingPlayer},
        {DialogOptions::IsLegalAmendedSinceClientAccepts, isLegalAmended},
    };
    screen->Controller()->BuildQueue().Add(ComplianceDialogType::Notice, options);
    // The earlier acceptance no longer counts: a player who quits here meets the notice again, even offline.
    if (isExistingPlayer || isLegalAmended) {
        store->SetFlag(PersistencyTermsOfServiceStatus, false);
    }
    if (isExistingPlayer) {
        store->SetFlag(PersistencyTermsOfServiceSynced, false);
    }
}

bool ComplianceService::IsGDPRConsentDue() {
    if (!IsGDPRApplies()) {
        return false;
    }
    const bool isListChanged = AdNetworkList::isAdNetworksChanged(*store, *logger);
    const bool isVisible = isListChanged || store->IsGdprUnasked();
    logger->Debug(
        "GDPRConsent Visibility Status Detection for EEA User: {0} (First Time = {1}, Showed Once = {2}), Is Ad "
        "Network List Changed : {3}",
        isVisible, store->Gdpr() == ConsentStatus::NoResponse, store->Flag(PersistencyConsentShowedOnce),
        isListChanged);
    return isVisible && !compliance::Util::ContextFlag(ContextGDPRSkipConsentApproval);
}

void ComplianceService::OnTermOfServiceResult() {
    store->SetFlag(PersistencyTermsOfServiceStatus, true);
    const std::string legalVersion = sync->AcceptLegalVersions();
    funnel->SendGdprClientAnalyticsEvent("tos_notice", "accept", legalVersion);
}

void ComplianceService::OnConsentResult(bool allowed) {
    const ConsentStatus status = allowed ? ConsentStatus::Accept : ConsentStatus::Deny;
    store->SetGdpr(status);
    store->SetFlag(PersistencyConsentShowedOnce, true);
    AdNetworkList::SetLastReadAdNetworks(*store, *logger);
    OnGDPRConsentChanged.Raise({status});
    funnel->SendGdprClientAnalyticsEvent("consent_notice", allowed ? "accept" : "deny");
    persistenceService->PersistData();
}

void ComplianceService::CompleteProcess() {
    // The queue runs empty again whenever a later dialog closes.
    if (screen->Controller()) {
        screen->Controller()->OnQueueCompleted.Remove(this);
    }
    if (Network::IsReachable()) {
        sync->SyncAll();
    }
    if (!store->Flag(PersistencyConsentShowedOnce) || store->Gdpr() == ConsentStatus::NoResponse) {
        SubscribeApplicationPauseNotifier();
    }
    screen->DelayedActionWithRegularWait(0, [this] { OnBootChecksCompleted.Raise({store->Gdpr()}); });
}

void ComplianceService::SubscribeApplicationPauseNotifier() {
    Handle<Node> node = Scene::Find(ApplicationPauseNotifierName);
    if (!node) {
        node = Node::Create(ApplicationPauseNotifierName);
    }
    const Handle<ApplicationPauseNotifier> notifier = node->GetOrAddScript<ApplicationPauseNotifier>();
    notifier->OnApplicationPauseStatus.Add(*subscriptions, [this](bool paused) { OnApplicationPauseStatus(paused); });
}

void ComplianceService::OnApplicationPauseStatus(bool paused) {
    if (paused || ApplicationInfo::CurrentLocale() == currentLocale) {
        return;
    }
    originalLocale = std::exchange(currentLocale, ApplicationInfo::CurrentLocale());
    store->SetText(PersistencyLastLocale, currentLocale);
    store->SetText(PersistencyOriginalLocale, originalLocale);
    if (screen->Controller() && BuildDialogQueue(/*localTermsOfServiceStatus=*/true, /*isLegalAmended=*/false)) {
        screen->Controller()->Dequeue();
    }
}

void ComplianceService::ShowPrivacyPolicySettings() {
    const bool hasCanvas = screen->Controller() || CreateDialog();
    const bool isOnline = Network::IsReachable();
    if (hasCanvas && isOnline) {
        privacySettings->Open();
    } else if (hasCanvas) {
        screen->ShowConnectionError();
    } else if (!isOnline) {
        logger->Error("Internet is not reachable and DialogController is not instantiating.");
    }
}

ConsentStatus ComplianceService::GetCCPAConsentStatus() const {
    return store->Ccpa();
}

ConsentStatus ComplianceService::GetGDPRConsentStatus() const {
    return store->Gdpr();
}

bool ComplianceService::IsGDPRApplies() const {
    return compliance::Util::IsEEAUser(currentLocale);
}

ConsentStatus ComplianceService::GetCurrentComplianceConsentStatus() const {
    if (IsCCPADenied()) {
        return ConsentStatus::Deny;
    }
    return IsGDPRApplies() ? GetGDPRConsentStatus() : ConsentStatus::NoResponse;
}

}  // namespace brinehold
