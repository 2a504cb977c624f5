/*
 * Exercises consent, tracking and data deletion, mostly in a running game. Tests with a Player
 * start the whole game and tap through it, others need only a Driver for the frames or plain
 * values. Several hold back an answer, such as the identifiers or a cloud deletion, check that
 * nothing happens too early, and then let it through.
 */
#include <gtest/gtest.h>

#include "accounts/user/IUserService.h"
#include "compliance/api/OrvantoComplianceAdapter.h"
#include "compliance/consent/AdNetworkList.h"
#include "compliance/consent/ComplianceService.h"
#include "compliance/consent/ConsentSync.h"
#include "compliance/core/AppTrackingTransparencyController.h"
#include "compliance/core/MSTLCoreComplianceService.h"
#include "compliance/dialogs/ComplianceDialogController.h"
#include "framework/context/Context.h"
#include "framework/game/GameServices.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Tasks.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/vendors/DeviceIdentifiers.h"
#include "platform/vendors/EngineAnalytics.h"
#include "support/LegalNotice.h"
#include "support/Player.h"
#include "support/platform/driver/Driver.h"

namespace brinehold {

namespace {

using namespace ComplianceServiceConsts;

TEST(AdNetworkListTest, ListsAreEqualWhenEachLocalNetworkIsListedAsOftenInAnyOrder) {
    using Networks = std::vector<std::string>;
    struct Case {
        Networks first;
        Networks second;
        bool equal;
    };
    // The lists of a, a, b and a, b, b have the same length and the same names, so only counting
    // tells them apart.
    const std::vector<Case> cases = {
        {{"a", "b"}, {"b", "a"}, true},  {{}, {}, true},
        {{"a", "a"}, {"a", "b"}, false}, {{"a", "a", "b"}, {"a", "b", "b"}, false},
        {{"a"}, {"a", "a"}, false},      {{"a", "b"}, {"a", "c"}, false},
    };
    for (const Case& given : cases) {
        // Only one side has a partner network, which shows that partners don't affect equality.
        const AdNetworkList first{.localNetworkList = given.first, .partnerNetworkList = {"p"}};
        const AdNetworkList second{.localNetworkList = given.second};
        // Compared both ways, since a check that only looks for one side's names in the other
        // could pass in one direction.
        EXPECT_EQ(first == second, given.equal) << testing::PrintToString(given.first);
        EXPECT_EQ(second == first, given.equal) << testing::PrintToString(given.second);
    }
}

TEST(ComplianceServicesTest, NothingTracksUntilTheIdentifiersAreReady) {
    // The identifiers must be held back before the game starts. It can't finish starting then, so
    // the constructor is told not to wait.
    Player player(
        {.prepare = [] { Slot<IdentifierConditions>().appSetLoad = AppSetIDLoad::Waits; }, .waitForStart = false});
    player.Wait(3);
    EXPECT_FALSE(Slot<EngineAnalytics>().IsRunning() || player.Sees(LegalNoticeButton));

    Slot<IdentifierConditions>().appSetLoad = AppSetIDLoad::Loads;
    player.WaitUntilStarted();
    EXPECT_TRUE(Slot<EngineAnalytics>().IsRunning());
    const DataAccessLinks links;
    EXPECT_NE(links.PlatformAdvertisingId(), links.PlatformVendorId());
    // The same links object is asked again, so the limit has to be looked up at each call and not
    // remembered.
    Slot<IdentifierConditions>().limitsAdTracking = true;
    EXPECT_EQ(links.PlatformAdvertisingId(), "");
}

TEST(ComplianceServicesTest, TheTrackingControllerAnswersOnlyWhileItsScriptIsReady) {
    Driver driver{[] {}};
    AppTrackingTransparencyController controller;
    int readyCalls = 0;
    controller.Init([&] { ++readyCalls; });
    // A second Init before the script is ready must not start another one: a single callback is
    // counted below.
    controller.Init([&] { ++readyCalls; });
    EXPECT_THROW(controller.IsSupported(), InvalidOperationError);

    driver.Step(2);
    EXPECT_EQ(readyCalls, 1);
    EXPECT_FALSE(controller.IsSupported());
    // Where tracking requests are not supported, the status still reads as authorized.
    EXPECT_EQ(controller.TrackingAuthorizationStatus(), AppTrackingAuthorizationStatus::Authorized);
    controller.Destroy();
    EXPECT_THROW(controller.TrackingAuthorizationStatus(), InvalidOperationError);
}

TEST(ComplianceServicesTest, AEuropeanIsAskedOnceWhereTheGameAsksAtAll) {
    const auto prepare = [] {
        Device::Facts().locale = Locale::Parse("de_DE.UTF-8");
        // The flag can be written only once the user service has arrived, so it waits in the
        // callback. False means that the consent question is not skipped.
        ServiceLocator::Instance().GetServiceAsync<IUserService>(Owner::OfApplication(), [](Ref<IUserService>) {
            brinehold::Context::GetInstance().PutData(ComplianceServiceConsts::Context, ContextGDPRSkipConsentApproval,
                                                      false, true);
        });
    };
    Player player({.prepare = prepare, .waitForStart = false});
    player.WaitFor(LegalNoticeButton);
    player.Tap(LegalNoticeButton);
    // "Ablehnen" is German for decline, so the locale set above has to be in effect.
    player.Tap(Target::Text("Ablehnen"));
    player.WaitUntilStarted();
    EXPECT_EQ(GameServices::ComplianceService()->GetCurrentComplianceConsentStatus(), ConsentStatus::Deny);
    EXPECT_TRUE(GameServices::DB()->GetBool(PersistencyConsentSynced));
}

TEST(ComplianceServicesTest, ALateConfirmationDoesNotVouchForANewerAnswer) {
    Player player;
    ConsentStore store(GameServices::DB());
    ConsentSync sync({.adapter = MakeRef<OrvantoComplianceAdapter>(), .user = GameServices::User()}, store,
                     Logger::Global());
    int confirmations = 0;
    store.SetGdpr(ConsentStatus::Accept);
    store.SetCcpa(ConsentStatus::Accept);
    sync.syncGDPRStatusIfNecessary([&](bool success) { confirmations += success; });
    sync.syncCCPAStatusIfNecessary([&](bool success) { confirmations += success; });
    // Both answers change while the confirmations of the first ones are still on their way; no
    // frame may pass in between. A confirmation for Accept must then leave the synced flag of Deny
    // unset.
    store.SetGdpr(ConsentStatus::Deny);
    store.SetCcpa(ConsentStatus::Deny);

    // Only successes are counted, so reaching 2 proves that both calls were confirmed and the
    // flags are not unset because of a failure.
    player.WaitUntil("both confirmations", [&] { return confirmations == 2; });
    EXPECT_FALSE(store.Flag(PersistencyConsentSynced) || store.Flag(PersistencyCcpaSynced));
}

TEST(ComplianceServicesTest, AFailedCloudDeletionIsNotAnnouncedAsASuccess) {
    // An interface of its own lets a second consent service be registered next to the one the game
    // has loaded.
    class IOtherConsent : public virtual IService {};
    struct OtherConsent : ComplianceService, IOtherConsent {
        using ComplianceService::ComplianceService;
    };
    Player player;
    // The old controller goes first, so that the search below finds the one that comes with the
    // new service.
    Scene::FindScript<ComplianceDialogController>(/*includeInactive=*/true)->GetNode().Destroy();
    const TaskCompletionSource<bool> cloud;
    // The lambda holds a copy of the source, and the copies share one task, so SetResult further
    // down reaches the service.
    ServiceLocator::Instance().LoadServices(
        {ServiceEntry::Of<IOtherConsent>(MakeRef<OtherConsent>([cloud] { return cloud.GetTask(); }))});
    Scene::FindScript<ComplianceDialogController>(/*includeInactive=*/true)
        ->ShowDialog(ComplianceDialogType::DeleteMyDataConfirmation);
    player.Tap("yesButton");
    // Waiting longer than the usual delay shows that the game doesn't close until the deletion has
    // answered.
    player.Wait(WaitTimeBeforeClose + 1);
    EXPECT_FALSE(Slot<FrameLoop>().IsQuitRequested());

    cloud.SetResult(false);
    player.WaitFor("errorDialog");
    // A failed deletion ends the game too, but only after the error has been shown.
    player.WaitUntil("the game to quit", [] { return Slot<FrameLoop>().IsQuitRequested(); });
}

}  // namespace

}  // namespace brinehold
