/*
 * Checks how CloudSystem chooses between the device's save and the cloud's, and what that does to
 * the store, the panel and later uploads. Several tests skip the cloud call and dispatch the event
 * it would end with, such as markers found or a save downloaded. The outcome is read from recorded
 * events, the state of the cloud panel and the rows of a store snapshot. A choice starts real
 * cloud calls, so tests cancel all active tokens where a leftover call would disturb what follows.
 */
#include "server/cloud/CloudSystem.h"

#include "accounts/account/IOrvoAccountService.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "backend/LocalBackend.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "online_ui/cloud/CloudSavePanelViewPresenter.h"
#include "platform/async/Time.h"
#include "platform/net/Network.h"
#include "server/storage/NkStorageInstance.h"
#include "server/tasks/CancellationTokenService.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_save_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tells which start event came first; Nothing means that neither an upload nor a download began.
enum class Choice { Upload, Nothing, Download };

/// The entry's JSON, as the cloud holds a marker.
std::string Entry(const std::string& value) {
    // A marker in the cloud is a whole store entry in JSON, while the store itself is given the
    // bare value. Tests therefore wrap cloud markers and leave local ones plain.
    DBData entry;
    entry.value = value;
    entry.persist = true;
    return entry.ToJson();
}

class CloudSystemTest : public GameTest {
protected:
    CloudSystemTest() {
        // Waits for a save that passes the corruption check, since one that lacks a critical key
        // would send the flow another way.
        player.WaitUntil("the first upload", [this] {
            return !CloudSystem::IsDataCorrupted(
                Finish(Get<CloudService>().StorageInstance()->GetStorageSet(std::nullopt)).values);
        });
    }

    CloudSystem& Flow() const { return Get<CloudSystem>(); }
    DatabaseService& Store() const { return Get<DatabaseService>(); }

    void Finish(const Task<>& task) {
        player.WaitUntil("the call", [&] { return task.IsCompleted(); });
    }

    template <class T>
    T Finish(const Task<T>& task) {
        player.WaitUntil("the call", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// Which way the flow goes for these markers, without letting it go there.
    Choice Choose(const CloudSaveMarkers& cloud, const std::string& localPlayedTime, const std::string& localXp,
                  const std::string& localTime) {
        // The local markers must be in the store before the dispatch, because the flow compares
        // them with the cloud's once the event arrives.
        Store().Set(Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME, localPlayedTime, true);
        Store().Set(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP, localXp, true);
        Store().Set(Constants::DB_KEY_LAST_TIME_SAVED, localTime, true);
        EventRecorder<> started{Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED,
                                Constants::EVENT_ON_CLOUD_LOAD_CLOUD_SAVE_INITIALIZED};
        EventDispatcherService<CloudSaveMarkers>::Dispatch(Constants::EVENT_ON_CLOUD_LOAD_LAST_TIME_SAVED_FOUND, cloud);
        // The chosen upload or download is ended here and both panels are closed, so that nothing
        // of this case runs on into the next.
        Finish(Get<CancellationTokenService>().AsyncCancelAllActiveTokens());
        Get<GUIService>().ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        Get<GUIService>().ClosePanelView(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
        if (started.ids.empty()) {
            return Choice::Nothing;
        }
        return started.ids.front() == Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED ? Choice::Upload
                                                                                              : Choice::Download;
    }

    std::string PanelState() const {
        const auto panel =
            Get<GUIService>().GetPanelView<CloudSavePanelViewPresenter>(Constants::PANEL_ID_CLOUD_SAVE_PANEL);
        return panel ? panel->state : "";
    }

    /// The save of this device, as a download would bring it.
    CloudValues LocalSave() const {
        CloudValues save;
        for (const auto& [key, entry] : Store().GetAllPersistData()) {
            save[key] = {entry->ToJson(), ""};
        }
        return save;
    }

    // Raises the event that a download ends with, so a test can hand over a save without putting
    // it in the cloud first.
    void Apply(const CloudValues& save) {
        EventDispatcherService<CloudValues>::Dispatch(Constants::EVENT_ON_CLOUD_SAVE_DOWNLOADED, save);
    }
};

TEST_F(CloudSystemTest, TheMarkersDecideBetweenTheDevicesAndTheCloudsProgress) {
    struct Case {
        const char* what;
        CloudSaveMarkers cloud;
        std::string localPlayedTime, localXp, localTime;
        Choice expected;
    };
    const std::string time = Entry("1748865600000");
    const std::string later = Entry("1748865700000");
    const std::string power = Entry("3");
    // Play time is compared first, then xp, then the save time. So 100 against 120 played means an
    // upload, although the local save time of 1 is far older than the cloud's. Equal play times
    // above zero settle it as nothing to do; with zeros on both sides xp decides, 10 against 20
    // being an upload. With xp at zero too, an older cloud save is overwritten, while an equal or
    // newer one is downloaded.
    const Case cases[] = {
        {"an empty cloud", {}, "120", "5", "1748865600000", Choice::Upload},
        {"equal play times", {time, power, Entry("120"), Entry("5")}, "120", "5", "1748865600000", Choice::Nothing},
        {"less play in the cloud", {time, power, Entry("100"), Entry("5")}, "120", "5", "1", Choice::Upload},
        {"more play in the cloud", {time, power, Entry("130"), Entry("5")}, "120", "5", "1", Choice::Download},
        {"an unreadable local play time", {time, power, Entry("5"), Entry("0")}, "abc", "0", "1", Choice::Download},
        {"less xp in the cloud", {time, power, Entry("0"), Entry("10")}, "0", "20", "1", Choice::Upload},
        {"equal save times", {time, power, Entry("0"), Entry("0")}, "0", "0", "1748865600000", Choice::Download},
        {"an older cloud save", {time, power, Entry("0"), Entry("0")}, "0", "0", "1748865700000", Choice::Upload},
        {"a newer cloud save", {later, power, Entry("0"), Entry("0")}, "0", "0", "1748865600000", Choice::Download},
        {"no local markers", {time, power, Entry("0"), Entry("0")}, "", "", "", Choice::Download},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Choose(c.cloud, c.localPlayedTime, c.localXp, c.localTime), c.expected) << c.what;
    }
    // The last case left the cloud's save time here, taken out of its JSON entry.
    EXPECT_EQ(Flow().GetLastTimeCloudSaveTime(), "1748865600000");

    Flow().UserTriggeredLogin = true;
    // By play time, 1 against 500, this would be an upload; a log-in that the user asked for takes
    // the cloud's save regardless.
    EXPECT_EQ(Choose({time, power, Entry("1"), Entry("1")}, "500", "500", "1748865700000"), Choice::Download);
}

TEST_F(CloudSystemTest, ASaveWithoutACriticalKeyIsCorruptedAndLeavesTheDiskAlone) {
    const auto rows = Store().TakeSnapshot().rows;
    // One key is left out and the other blanked as "{}", and both must count as missing. The rows
    // are compared after each, so a rejected save may not be written even in part.
    for (const char* blanked : {"crew_data", "ship_data"}) {
        CloudValues save = LocalSave();
        if (std::string(blanked) == "crew_data") {
            save.erase(blanked);
        } else {
            save[blanked] = {"{}", ""};
        }
        EXPECT_TRUE(CloudSystem::IsDataCorrupted(save)) << blanked;
        Apply(save);
        EXPECT_EQ(PanelState(), "corrupted");
        EXPECT_EQ(Store().TakeSnapshot().rows, rows);
        EXPECT_EQ(reports.Take("Cloud save file data is corrupted."), 1);
    }

    EventRecorder<std::string> failures{Constants::EVENT_ON_CLOUD_SAVE_FAILED_DOWNLOADING};
    // An empty save takes another path than a corrupted one: a failure event, the error state and
    // a note of server problems.
    Apply({});
    EXPECT_THAT(failures.values, ElementsAre("11000006"));
    EXPECT_EQ(PanelState(), "error");
    EXPECT_TRUE(Flow().HasServerProblems());
    EXPECT_EQ(reports.Take("because it was empty"), 1);
}

TEST_F(CloudSystemTest, ADownloadedSaveReplacesTheStoreAndWaitsForTheReload) {
    CloudValues save = LocalSave();
    // A blank entry is how a full upload marks a key that the device no longer has, so a download
    // must leave it out of the store.
    save["blanked_flag"] = {"{}", ""};
    save["cloud_flag"] = {Entry("from the cloud"), ""};
    EventRecorder<> loaded{Constants::EVENT_ON_CLOUD_SAVE_LOADED};
    Apply(save);

    EXPECT_THAT(loaded.ids, ElementsAre(Constants::EVENT_ON_CLOUD_SAVE_LOADED));
    EXPECT_EQ(PanelState(), "cloud_loaded");
    const auto rows = Store().TakeSnapshot().rows;
    EXPECT_EQ(rows.at("cloud_flag"), Entry("from the cloud"));
    EXPECT_FALSE(rows.contains("blanked_flag"));
    EXPECT_THAT(rows.at(Constants::DB_KEY_DATA_IN_SYNC_WITH_CLOUD), testing::HasSubstr("true"));
    // Until the reload, the running game writes nothing over it.
    Store().Set("cloud_flag", "from the device", true, true);
    EXPECT_EQ(Store().TakeSnapshot().rows.at("cloud_flag"), Entry("from the cloud"));
}

TEST_F(CloudSystemTest, UploadsWaitForTheChoiceAndAreDroppedWhenTheCloudIsChosen) {
    EventRecorder<> uploads{Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED,
                            Constants::EVENT_ON_CLOUD_SAVE_TO_CLOUD_INITIALIZED};
    // The cloud and the device have played equally long, so the choice keeps both as they are.
    Finish(Get<CloudService>().StorageInstance()->PostSetToStorage(
        {{Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME, Entry("42")}}));
    Store().Set(Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME, 42, true);
    // The marker load opens the choice, and both uploads arrive while it is pending, so they are
    // held. Once it ends, one event comes: the full upload covers the single key as well.
    Flow().LoadLastTimeSaveFromCloud();
    Flow().SaveToCloud({{"gold_flag", "1"}});
    Flow().SaveAllToCloud();
    EXPECT_THAT(uploads.ids, IsEmpty());
    player.WaitUntil("the held upload", [&] { return !uploads.ids.empty(); });
    EXPECT_THAT(uploads.ids, ElementsAre(Constants::EVENT_ON_CLOUD_SAVE_ALL_TO_CLOUD_INITIALIZED));

    // The held upload is cancelled and the list emptied, so that what is recorded from here on
    // belongs to the download.
    Finish(Get<CancellationTokenService>().AsyncCancelAllActiveTokens());
    uploads.ids.clear();
    EventRecorder<> loaded{Constants::EVENT_ON_CLOUD_SAVE_LOADED};
    Flow().LoadCloudSave();
    // Sent while the download runs: the cloud's save is about to replace the device's, so this
    // upload is dropped rather than held.
    Flow().SaveToCloud({{"gold_flag", "2"}});
    player.WaitUntil("the download", [&] { return !loaded.ids.empty(); });
    EXPECT_THAT(uploads.ids, IsEmpty());
}

/// When each "on_no_internet" came, in real seconds.
struct OfflineWitness : IEventListener<> {
    OfflineWitness() { EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_INTERNET_DISCONNECT); }
    void Receive(const std::string&) override { times.push_back(Time::RealTime()); }
    std::vector<double> times;
};

TEST_F(CloudSystemTest, TheInternetIsCheckedEveryThreeSecondsAlsoWhileTheClockIsStopped) {
    OfflineWitness offline;
    EventRecorder<> reconnects{Constants::EVENT_ON_INTERNET_RECONNECT};
    // The destructor ends the simulated outage even when an assertion leaves the test early; the
    // optional below lets the test end it midway.
    struct Offline {
        Offline() { Network::Simulate(NetworkReachability::NotReachable); }
        ~Offline() { Network::Simulate(std::nullopt); }
    };
    auto offlineDevice = std::make_optional<Offline>();
    GameTimeSystem::Stop();
    // Seven seconds hold at least two checks three seconds apart, which the ASSERT needs before
    // the gaps are measured.
    player.Wait(7);
    ASSERT_GE(offline.times.size(), 2u);
    for (std::size_t index = 1; index < offline.times.size(); ++index) {
        EXPECT_NEAR(offline.times[index] - offline.times[index - 1], 3.0, 0.1);
    }
    offlineDevice.reset();
    player.Wait(3.5);
    EXPECT_EQ(reconnects.ids.size(), 1u);
    GameTimeSystem::Resume();
}

TEST_F(CloudSystemTest, AnUploadBeforeTheAttachOnlyClearsTheSyncFlag) {
    EventRecorder<> uploads{Constants::EVENT_ON_CLOUD_SAVE_TO_CLOUD_INITIALIZED};
    EXPECT_TRUE(Flow().IsDataInSyncWithCloud());
    // Initialising with true puts the service in the state before an attach. The upload is then
    // not even started, but the flag must drop, because the device now has a change that the cloud
    // lacks.
    Get<CloudService>().Initialize(true);
    Flow().SaveToCloud({{"gold_flag", "1"}});
    EXPECT_FALSE(Flow().IsDataInSyncWithCloud());
    EXPECT_THAT(uploads.ids, IsEmpty());
}

TEST_F(CloudSystemTest, AnOwnerSwitchStopsTheSavingUntilTheAccountIsAttachedAgain) {
    Get<CloudService>().Initialize(true);
    EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE);
    // Before an attach the switch leaves cloud saving on. After the attach the same event turns it
    // off, clears the sync flag and shows the conflict.
    EXPECT_TRUE(Flow().IsCloudSaveEnabled());

    Finish(Get<CloudService>().AsyncAttachOrvoId(GameServices::OrvoAccountService()->GetOrvoAccountToken()));
    EventDispatcherService<>::Dispatch(Constants::EVENT_ON_CLOUD_SWITCHED_TO_OTHER_DEVICE);
    EXPECT_FALSE(Flow().IsCloudSaveEnabled());
    EXPECT_FALSE(Flow().IsDataInSyncWithCloud());
    EXPECT_EQ(PanelState(), "device_conflict");
    // Local writes stop too, as the new key is missing from the snapshot.
    Store().Set("gold_flag", 1, true, true);
    EXPECT_FALSE(Store().TakeSnapshot().rows.contains("gold_flag"));
}

TEST_F(CloudSystemTest, AnAccountSwapToAnAccountWithoutACloudSaveKeepsTheDevicesProgress) {
    // The delete leaves the account without a cloud save, so the swap has nothing to fetch: it
    // succeeds, starts no download and keeps the stored currency_data.
    EXPECT_TRUE(Finish(Get<CloudService>().HardDelete()));
    EventRecorder<> downloads{Constants::EVENT_ON_CLOUD_LOAD_CLOUD_SAVE_INITIALIZED};
    const auto rows = Store().TakeSnapshot().rows.at("currency_data");
    EXPECT_TRUE(Finish(Flow().SwapUserAccountSequence()));
    EXPECT_THAT(downloads.ids, IsEmpty());
    EXPECT_TRUE(Flow().IsCloudSaveEnabled());
    EXPECT_EQ(Store().TakeSnapshot().rows.at("currency_data"), rows);
}

TEST_F(CloudSystemTest, AnAccountSwapPutsTheCloudSaveInPlace) {
    CloudValues save = LocalSave();
    save["cloud_flag"] = {Entry("from the cloud"), ""};
    OrderedMap<std::string, std::string> upload;
    for (const auto& [key, value] : save) {
        upload[key] = value.value;
    }
    // Posted straight to storage, so cloud_flag is in the cloud but not in the device's store;
    // finding it there later proves that the swap brought it.
    Finish(Get<CloudService>().StorageInstance()->PostSetToStorage(upload));
    EXPECT_TRUE(Finish(Flow().SwapUserAccountSequence()));
    EXPECT_EQ(Store().TakeSnapshot().rows.at("cloud_flag"), Entry("from the cloud"));
    EXPECT_EQ(PanelState(), "cloud_loaded");
    Finish(Get<CancellationTokenService>().AsyncCancelAllActiveTokens());
}

/// Notes what the connection to the game server holds when the game reloads after a log-out.
struct ReloadWitness : IEventListener<> {
    ReloadWitness() { EventDispatcherService<>::Subscribe(this, Constants::EVENT_RELOAD_LOGOUT_GAME); }
    void Receive(const std::string&) override {
        reloads++;
        // The id is copied at the moment of the reload, because a look after the wait might find
        // what a later log-in has set.
        authenticatingId = NkStorageInstance::CurrentSession()->AuthenticatingId;
    }
    int reloads = 0;
    std::string authenticatingId = "unset";
};

TEST_F(CloudSystemTest, ALogOutForgetsTheOldAccountBeforeTheReload) {
    ReloadWitness witness;
    Flow().DebugLogout();
    player.WaitUntil("the reload", [&] { return witness.reloads > 0; });
    EXPECT_EQ(witness.authenticatingId, "");
}

}  // namespace
}  // namespace brinehold
