/*
 * Starts the framework for the game, registers the game's own services and gives typed access to
 * registered ones. Initialize stores the caller's callback in an application slot, prepares the
 * configuration and starts OrvoApp; the callback runs once both the framework and the A/B test
 * boot flow have reported completion. The Define methods load services into the shared
 * ServiceLocator, which the accessors at the end query. OrvoApp also receives
 * OnDeleteDataFromDevice as the handler that erases the player's cloud and local data.
 */
#include "framework/game/GameServices.h"

#include <string>
#include <utility>

#include "accounts/abtests/IABTestService.h"
#include "accounts/account/IOrvoAccountService.h"
#include "accounts/facebook/FacebookService.h"
#include "accounts/hxid/HXIDService.h"
#include "accounts/moderation/IQuaylithService.h"
#include "accounts/user/IUserService.h"
#include "analytics/service/IAnalyticsService.h"
#include "commands/utilities/GameUtils.h"
#include "compliance/attribution/IMSTLAttributionService.h"
#include "compliance/consent/IComplianceService.h"
#include "data/store/DatabaseService.h"
#include "framework/app/OrvoApp.h"
#include "framework/game/ContextInitializer.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/ServiceLocator.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/async/Tasks.h"
#include "platform/core/Application.h"
#include "platform/device/Preferences.h"
#include "platform/inject/Injected.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "server/storage/NkStorageService.h"
#include "store/sanctions/OFACIntegrationService.h"
#include "store/service/StoreService.h"

namespace brinehold {
namespace {

constexpr double CloudDeletionTimeoutSeconds = 15;
/// Lets the event that reports the deletion leave first.
constexpr float AnalyticsDeletionDelaySeconds = 0.1f;

struct FrameworkStart {
    Action<> callback;
    bool orvoAppInitCompleted = false;
    bool abTestFlowCompleted = false;
};

// Called after either completion, in whichever order they come. If the framework finishes first,
// this call finds the A/B flag still false and does nothing, and the boot flow's later call runs
// the callback.
void OnInitCompleted() {
    FrameworkStart& start = Slot<FrameworkStart>();
    if (start.orvoAppInitCompleted && start.abTestFlowCompleted) {
        // The callback is taken out of the slot before it runs, so a repeated completion report
        // cannot run it a second time.
        Invoke(std::exchange(start.callback, {}));
    }
}

void InitOrvoAppCallback() {
    Slot<FrameworkStart>().orvoAppInitCompleted = true;
    OnInitCompleted();
}

void OnABTestBootFlowCompleted() {
    Slot<FrameworkStart>().abTestFlowCompleted = true;
    OnInitCompleted();
}

// The A/B test service insists on these, but the game's tests hear of their variants through `IABTest`.
void OnABRegisterSuccess(const ABTestEventArgs&) {}
void OnABRegisterFail(const ABTestErrorArgs&) {}
void OnABExitTest(const ABTestEventArgs&) {}

void EraseLocalData() {
    // Persistence goes off before anything is deleted; otherwise the level system could save again
    // what has just been erased.
    Injected<LevelPersistentSystem>()->enablePersistence = false;
    Preferences::DeleteAll();
    Injected<DatabaseService>()->DeleteFiles();
    GameServices::DB()->DeleteAll();
    // Only scheduled here, so EraseLocalData returns before the analytics data is gone. Ignoring
    // the time scale keeps a paused game from holding the call back.
    GameUtils::DelayedCall(
        Owner::OfApplication(), AnalyticsDeletionDelaySeconds,
        [] { GameServices::Analytics()->DestroyAnalyticsData(); },
        /*ignoreTimeScale=*/true);
}

}  // namespace

void GameServices::Initialize(Action<> callback) {
    // Replacing the whole record also clears both completion flags, so a second Initialize waits
    // for both reports again.
    Slot<FrameworkStart>() = {std::move(callback)};
    // Subscribed before Init, so that a completion reported during Init itself is not missed.
    OrvoApp::OnInitCompleted().Add(Owner::OfApplication(), InitOrvoAppCallback);
    ContextInitializer::Initialize();
    OrvoApp::Init({
        .OrvoAppId = ContextInitializer::ApplicationId,
        .OnABTestRegisterSuccessCallback = OnABRegisterSuccess,
        .OnABTestRegisterFailCallback = OnABRegisterFail,
        .OnABTestExitTestCallback = OnABExitTest,
        .OnABTestBootFlowCompletedCallback = OnABTestBootFlowCompleted,
        .OnDeleteDataFromDeviceCallback = OnDeleteDataFromDevice,
        .SkipUsingFutureDatabaseAdapters = true,
        .ForceCultureThreadInfo = "invariant",
    });
}

void GameServices::DefineEssentialServices() {
    // HXIDService is also the name of an accessor of this class, which hides the type here, so the
    // type has to be qualified. The same holds for StoreService and FacebookService below.
    ServiceLocator::Instance().LoadServices({
        ServiceEntry::Of<IOFACIntegrationService>(MakeRef<OFACIntegrationService>()),
        ServiceEntry::Of<IHXIDService>(MakeRef<brinehold::HXIDService>()),
    });
}

void GameServices::DefineStoreNetworkAndSocialServices() {
    const std::vector<std::string> readPermissions{"email"};
    const std::vector<std::string> publishPermissions;
    ServiceLocator::Instance().LoadServices({
        ServiceEntry::Of<IStoreService>(MakeRef<brinehold::StoreService>()),
        ServiceEntry::Of<INkStorageService>(MakeRef<NkStorageService>()),
        ServiceEntry::Of<IFacebookService>(
            MakeRef<brinehold::FacebookService>(readPermissions, publishPermissions, /*disableLimitedLogin=*/false)),
    });
}

void GameServices::DefineAdditionalServices(std::vector<ServiceEntry> additionalServices) {
    ServiceLocator& locator = ServiceLocator::Instance();
    // A type that the locator already has keeps its present service, so anything meant to win must
    // be loaded before this call. Only the locator is checked: two entries of one new type in the
    // list are both passed on.
    std::erase_if(additionalServices, [&](const ServiceEntry& entry) { return locator.HasService(entry.type); });
    locator.LoadServices(additionalServices);
}

// Gives true only if the cloud side is done in time; the local data is erased whatever the
// outcome.
Task<bool> GameServices::OnDeleteDataFromDevice() {
    const bool hasCloudSave = Injected<CloudSystem>()->IsCloudSaveEnabled();
    // The cloud save flag is read and the deletion requested before local data is erased, so
    // neither has to work from emptied storage. Without a cloud save there is nothing to wait for,
    // and a finished task with true stands in.
    const Task<bool> cloudDeletion = hasCloudSave ? Injected<CloudService>()->HardDelete() : Tasks::FromResult(true);
    EraseLocalData();
    const std::vector<AnyTask> outcomes{cloudDeletion, Tasks::Delay(CloudDeletionTimeoutSeconds)};
    // Ends with whichever task finishes first. A deletion that would take 20 seconds is given up
    // on after 15 and reported as false, though nothing here cancels it.
    co_await Tasks::WhenAny(outcomes);
    // Result is read only after a successful completion, so a failed or still running deletion
    // gives false instead of being asked for its value.
    co_return cloudDeletion.IsCompletedSuccessfully() && cloudDeletion.Result();
}

// Like the accessors below, this asks the locator on every call and keeps no reference here.
Ref<IPersistencyService> GameServices::DB() {
    return ServiceLocator::Instance().GetService<IPersistencyService>();
}

Ref<IUserService> GameServices::User() {
    return ServiceLocator::Instance().GetService<IUserService>();
}

Ref<IAnalyticsService> GameServices::Analytics() {
    return ServiceLocator::Instance().GetService<IAnalyticsService>();
}

Ref<IComplianceService> GameServices::ComplianceService() {
    return ServiceLocator::Instance().GetService<IComplianceService>();
}

Ref<IMSTLAttributionService> GameServices::MSTLAttributionService() {
    return ServiceLocator::Instance().GetService<IMSTLAttributionService>();
}

Ref<IABTestService> GameServices::AbTestService() {
    return ServiceLocator::Instance().GetService<IABTestService>();
}

// The lookup goes by the interface under which the service was registered, not by its class, so
// the two must change together.
Ref<IHXIDService> GameServices::HXIDService() {
    return ServiceLocator::Instance().GetService<IHXIDService>();
}

Ref<IStoreService> GameServices::StoreService() {
    return ServiceLocator::Instance().GetService<IStoreService>();
}

Ref<IFacebookService> GameServices::FacebookService() {
    return ServiceLocator::Instance().GetService<IFacebookService>();
}

Ref<IOrvoAccountService> GameServices::OrvoAccountService() {
    return ServiceLocator::Instance().GetService<IOrvoAccountService>();
}

Ref<IQuaylithService> GameServices::QuaylithService() {
    return ServiceLocator::Instance().GetService<IQuaylithService>();
}

}  // namespace brinehold
