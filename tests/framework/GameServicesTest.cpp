/*
 * Starts the framework in a test application and checks which services exist at each stage, what
 * reaches analytics and what a deletion of the player's data removes. The fixture puts its own
 * objects into the container before a test begins, so tests can steer the cloud and inspect the
 * database that the framework uses. Most tests call StartFramework first, since a service accessor
 * throws until its service has been defined.
 */
#include "framework/game/GameServices.h"

#include "accounts/abtests/ABTestSystem.h"
#include "analytics/service/AnalyticsService.h"
#include "compliance/dialogs/ComplianceDialogController.h"
#include "data/store/DatabaseService.h"
#include "framework/app/OrvoApp.h"
#include "framework/errors/OrvoException.h"
#include "framework/events/AnalyticsEventTrack.h"
#include "framework/events/EventDispatcher.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/ServiceLocator.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/core/Culture.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/inject/Container.h"
#include "platform/scene/Scene.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "support/platform/BackendTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

// Lets a test turn the cloud save off, in which case a deletion must not ask the cloud at all.
struct SwitchedCloudSystem : CloudSystem {
    bool IsCloudSaveEnabled() const override { return enabled; }

    bool enabled = true;
};

// HardDelete returns a task that stays pending until a test sets a result on answer, so the test
// decides when and how the cloud replies. The calls are counted.
struct ScriptedCloudService : CloudService {
    Task<bool> HardDelete() override {
        ++deletions;
        return answer.GetTask();
    }

    int deletions = 0;
    TaskCompletionSource<bool> answer;
};

class GameServicesTest : public BackendTest {
protected:
    // The members below are initialized before this body runs, so the container receives the very
    // objects that the tests hold.
    GameServicesTest() {
        Container& container = Slot<Container>();
        container.Override<ABTestSystem>(MakeRef<ABTestSystem>());
        container.Override<CloudSystem>(cloudSystem);
        container.Override<CloudService>(cloudService);
        container.Override<LevelPersistentSystem>(levels);
        container.Override<DatabaseService>(database);
    }

    // The start waits for the terms dialog. It has to be on the scene before it can be accepted,
    // and the callback that raises starts comes after that, hence the two waits.
    void StartFramework() {
        GameServices::Initialize([this] { ++starts; });
        StepUntil([] { return static_cast<bool>(Scene::Find("noticeDialog")); });
        Scene::FindScript<ComplianceDialogController>()->HideDialogWithTermsOfServiceResult(true);
        StepUntil([this] { return starts > 0; });
    }

    int starts = 0;
    Ref<SwitchedCloudSystem> cloudSystem = MakeRef<SwitchedCloudSystem>();
    Ref<ScriptedCloudService> cloudService = MakeRef<ScriptedCloudService>();
    Ref<LevelPersistentSystem> levels = MakeRef<LevelPersistentSystem>();
    Ref<DatabaseService> database = MakeRef<DatabaseService>();
};

TEST_F(GameServicesTest, ServicesAppearWithTheirBatchesAndTheFrameworkStartsOnce) {
    EXPECT_THROW(GameServices::DB(), OrvoException);
    StartFramework();
    EXPECT_TRUE(GameServices::User() && GameServices::Analytics() && GameServices::AbTestService());
    EXPECT_EQ(OrvoApp::AppId(), "brineholda");
    // The start does not define the store service; it arrives with the batch defined by
    // DefineStoreNetworkAndSocialServices below.
    EXPECT_THROW(GameServices::StoreService(), OrvoException);

    GameServices::DefineEssentialServices();
    GameServices::DefineStoreNetworkAndSocialServices();
    EXPECT_TRUE(GameServices::HXIDService() && GameServices::StoreService() && GameServices::FacebookService());

    const Ref<IAnalyticsService> analytics = GameServices::Analytics();
    // A second definition of an existing service is ignored, so the first analytics object stays.
    // Initializing again does not run the callback, and starts remains 1.
    GameServices::DefineAdditionalServices({ServiceEntry::Of<IAnalyticsService>(MakeRef<AnalyticsService>())});
    GameServices::Initialize([this] { ++starts; });
    EXPECT_EQ(GameServices::Analytics(), analytics);
    EXPECT_EQ(starts, 1);
}

TEST_F(GameServicesTest, AConfigurationWithoutAnAppIdIsRefusedAfterTheCultureIsSet) {
    // Init throws for the lacking app id but has already applied the culture, which therefore
    // stays de-DE. The run mode is still unavailable, and the install timestamp reads -1.
    EXPECT_THROW(OrvoApp::Init({.ForceCultureThreadInfo = "de-DE"}), OrvoException);

    EXPECT_EQ(Culture::CurrentName(), "de-DE");
    EXPECT_THROW(OrvoApp::RunMode(), OrvoException);
    EXPECT_EQ(OrvoApp::GetFirstInstallTimestamp(), -1);
}

TEST_F(GameServicesTest, TrackingPermissionIsNotAskedForWhereItIsNotSupported) {
    StartFramework();
    std::vector<std::string> reasons;
    // Registered after the start, so events tracked while starting are not collected. The single
    // question below tracks two events, the first of them without a reason.
    EventDispatcher::AddEventListener(
        AnalyticsEventTrack::EventType, this,
        [&](const std::string&, const VariantMap& payload) { reasons.push_back(payload.GetOr("reason").ToString()); });

    EXPECT_FALSE(OrvoApp::ShouldShowAppleAppTrackingTransparencyPopup());
    EXPECT_THAT(reasons, ElementsAre("", "not_supported"));
}

TEST_F(GameServicesTest, OnlyNamedFrameworkEventsReachAnalyticsAndOnlyTheirTexts) {
    struct NotingAnalytics : AnalyticsService {
        void TrackEvent(const std::string&, const AnalyticsParameters& eventData) override {
            sent.push_back(eventData);
        }

        std::vector<AnalyticsParameters> sent;
    } analytics;

    // An event whose name is not text is not forwarded. In the second event the number under knots
    // is sent as an empty text, while its key is kept.
    AnalyticsEventTrack::Forward({{"event_name", 7}}, analytics);
    AnalyticsEventTrack::Forward({{"event_name", "sail"}, {"knots", 7}}, analytics);

    EXPECT_THAT(analytics.sent, ElementsAre(AnalyticsParameters{{"event_name", "sail"}, {"knots", ""}}));
}

TEST_F(GameServicesTest, DeletingTheDataLeavesNoCopyOfTheSaveOnTheDevice) {
    StartFramework();
    // With the cloud save off the deletion completes without an answer from the cloud service,
    // which is not called.
    cloudSystem->enabled = false;
    database->Initialize();
    GameServices::DB()->SetInt("consent", 1);
    Preferences::SetInt("game_index", 3);
    // Copies of the save lie in several places besides the live database, and each file is created
    // here so that its removal can be seen.
    const std::vector<std::filesystem::path> copies{
        database->GetInternalStoragePath("version_log"), database->GetPersistentDataPath("bh_db.db"),
        database->GetPersistentDataPath("bh_db_backup.db"), database->GetPersistentDataPath("Dump")};
    for (const auto& path : copies) {
        Files::Write(path, "old");
    }

    EXPECT_TRUE(Await(GameServices::OnDeleteDataFromDevice()));
    // A flushed write after the deletion must not bring the save back, so bh_db.db has to be
    // absent even now.
    database->Set("gold", 5, /*persist=*/true, /*flush=*/true);

    EXPECT_THAT(copies, testing::Each(testing::ResultOf(Files::Exists, false)));
    EXPECT_FALSE(Files::Exists(database->GetInternalStoragePath("bh_db.db")));
    EXPECT_FALSE(GameServices::DB()->HasKey("consent") || Preferences::HasKey("game_index"));
    EXPECT_FALSE(levels->enablePersistence);
    EXPECT_EQ(cloudService->deletions, 0);
}

TEST_F(GameServicesTest, ADeletionSucceedsOnlyWhenTheCloudConfirmsItInTime) {
    StartFramework();
    // The third case has no answer: the task is left pending, and awaiting the deletion must still
    // end, with false.
    for (const std::optional<bool> cloudAnswer : {std::optional(true), std::optional(false), std::optional<bool>()}) {
        // A fresh source for each round, or the deletion would find the previous round's answer
        // and complete at once.
        cloudService->answer = {};
        Preferences::SetInt("game_index", 3);
        const Task<bool> deletion = GameServices::OnDeleteDataFromDevice();
        EXPECT_FALSE(deletion.IsCompleted());
        EXPECT_FALSE(Preferences::HasKey("game_index")) << "the device does not wait for the cloud";

        if (cloudAnswer) {
            cloudService->answer.SetResult(*cloudAnswer);
        }
        EXPECT_EQ(Await(deletion), cloudAnswer.value_or(false));
    }
}

}  // namespace
}  // namespace brinehold
