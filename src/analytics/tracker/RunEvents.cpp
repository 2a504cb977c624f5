/*
 * Reports the run of the application itself: regular pings, the steps of loading, game starts,
 * device facts, settings and errors. Two pieces of state live in slots between calls.
 * `UpdatePingTime` has to be called once a frame to add up play time, and it sends a ping when
 * enough has passed. `SendLoadFunnel` collects the loading steps and sends the whole history so
 * far with each new step. The remaining functions read the device, the settings store or their
 * arguments at the moment of the call and send one event.
 */
#include "analytics/tracker/TrackerContext.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/utils/JsonUtils.h"
#include "app/notifications/NotificationSystem.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/core/Application.h"
#include "platform/core/Guid.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/render/GraphicsFacts.h"

namespace brinehold {
namespace {

// The least time between two pings, compared with unscaled time, so slowing or pausing the game's
// time scale does not stretch it.
constexpr float PingSeconds = 20;

/// Only frames that the game ran count, so loading screens are left out.
struct PlayTime {
    // `pingTime` starts again with each ping, while `sessionDuration` only grows here, so a ping
    // tells the total play time and not the time since the last ping.
    float pingTime = 0;
    float sessionDuration = 0;
};

struct FunnelHistory {
    std::string step_name;
    int step = 0;
    std::string dtime;

    JSON_RECORD(FunnelHistory, step_name, step, dtime);
};

struct LoadFunnel {
    // Ties the steps of one load together. It stays empty until a start step has come.
    std::string sessionInstance;
    bool isReload = false;
    std::vector<FunnelHistory> funnelHistory;
};

std::string StartLevelId() {
    const tracker::PlayerRecords& records = tracker::Records();
    // Loading steps can be sent before `RefreshReferences` has filled the records, so an empty id
    // is the answer for that early phase.
    if (!records.progression || !records.player) {
        return "";
    }
    // A player who has visited the camp is taken to start there, whatever island is current. The
    // current island counts only until that first visit.
    const bool knowsCamp = Lists::Contains(records.progression->visitedIslands, Constants::CAMP_LEVEL_ID);
    return knowsCamp ? Constants::CAMP_LEVEL_ID : records.player->currentIslandLevelId;
}

std::string StoredSwitch(const char* key) {
    return ToText(Injected<DatabaseService>()->Get<bool>(key, true));
}

}  // namespace

void AnalyticTracker::UpdatePingTime() {
    PlayTime& time = Slot<PlayTime>();
    // Added before the branch, so the frame that sends the ping is counted in the duration as
    // well.
    time.sessionDuration += GameTimeSystem::unscaledDeltaTime();
    // The test looks at the time gathered before this frame. With frames of 0.5 seconds, 40 calls
    // bring `pingTime` to 20, and the 41st resets it and sends with a `sessionDuration` of 20.5,
    // told as "20". Time beyond the limit is not carried over.
    if (time.pingTime < PingSeconds) {
        time.pingTime += GameTimeSystem::unscaledDeltaTime();
        return;
    }
    time.pingTime = 0;
    SendPingEvent();
}

void AnalyticTracker::SendPingEvent() {
    const int duration = Numbers::TruncateToInt(Slot<PlayTime>().sessionDuration);
    SendEvent("ping", {{"duration", ToText(duration)}, {"level_id", GetLevelId()}});
}

void AnalyticTracker::SendLoadFunnel(String type, String breadcrumb, int step, String deltaTime) {
    LoadFunnel& funnel = Slot<LoadFunnel>();
    // A start step replaces the whole funnel: new id, empty history, reload flag off. A reload
    // step only sets the flag, so the id and the earlier steps stay, and later steps are marked as
    // reload too until the next start.
    if (type == Constants::ANALYTIC_LOAD_FUNNEL_START) {
        funnel = {.sessionInstance = Guid::NewGuid().ToString()};
    } else if (type == Constants::ANALYTIC_RELOAD_FUNNEL_START) {
        funnel.isReload = true;
    }
    // Recorded before sending, so the history in the event ends with the current step. A start,
    // one step and a reload give histories of 1, 2 and 3 entries.
    funnel.funnelHistory.push_back({type, step, deltaTime});
    SendEvent("load_funnel", {{"type", type},
                              {"step", ToText(step)},
                              {"online_status", ToText(Network::IsReachable())},
                              {"timeDelta", deltaTime},
                              {"breadcrumbs", breadcrumb},
                              {"history", Utils::SerializeJson(funnel.funnelHistory, /*basic=*/false)},
                              {"session_instance", funnel.sessionInstance},
                              {"os", Device::Facts().operatingSystem},
                              {"start_level_id", StartLevelId()},
                              {"reload", ToText(funnel.isReload)}});
}

void AnalyticTracker::SendStartEvent(String type) {
    // Only this type counts as a new game. The raised index, say 4 to 5, is stored with a flush
    // before the event goes out, so it is already in place when the event is sent.
    if (type == "newg") {
        const Ref<IPersistencyService> store = GameServices::DB();
        store->SetInt("game_index", store->GetInt("game_index") + 1, /*flush=*/true);
    }
    SendEvent("start", {{"type", type}});
}

void AnalyticTracker::SendDeviceInfoEvent() {
    const DeviceFacts& device = Device::Facts();
    const GraphicsFacts& graphics = Slot<GraphicsFacts>();
    // OpenGL tells neither the card's memory nor a shader level, and all drawing is on the main thread.
    SendEvent("device_info", {{"deviceName", device.model},
                              {"graphicsDeviceName", graphics.deviceName},
                              {"graphicsDeviceType", graphics.api},
                              {"graphicsDeviceVendor", graphics.vendor},
                              {"graphicsDeviceVersion", graphics.version},
                              {"graphicsMemorySize", "0"},
                              {"graphicsMultiThreaded", ToText(false)},
                              {"graphicsShaderLevel", "0"},
                              {"processorCount", ToText(device.processorCount)},
                              {"processorType", device.processorType},
                              {"processorFrequency", ToText(device.processorMegahertz)},
                              {"systemMemorySize", ToText(device.systemMemoryMegabytes)}});
}

void AnalyticTracker::SendSettingsEvent() {
    SendEvent("settings", {{"sound", StoredSwitch(Constants::DB_KEY_SOUND_SETTING)},
                           {"music", StoredSwitch(Constants::DB_KEY_MUSIC_SETTING)},
                           {"vibration", StoredSwitch(Constants::DB_KEY_VIBRATION_SETTING)},
                           {"notifications", ToText(Injected<NotificationSystem>()->AreNotificationsEnabled())},
                           {"battery_life", ToText(Device::BatteryLevel())},
                           {"language", ToText(Device::Facts().locale.Language())}});
}

void AnalyticTracker::SendUserSettingsEvent(String internalSaveFileLocation, String externalSaveFileLocation) {
    SendEvent("user_settings", {{"internal_save_file_location", internalSaveFileLocation},
                                {"external_save_file_location", externalSaveFileLocation}});
}

void AnalyticTracker::SendGenericErrorEvent(String errorId, String errorDescription, String jsonPayload) {
    SendEvent("generic_error", {{"id", errorId}, {"description", errorDescription}, {"payload", jsonPayload}});
}

void AnalyticTracker::SendGenericErrorEvent(String errorId, String errorDescription,
                                            const std::vector<std::string>& payload) {
    // Turns the list into one JSON text and hands it to the overload above, so both forms send the
    // same event with the payload as text.
    SendGenericErrorEvent(errorId, errorDescription, Utils::SerializeJson(payload, /*basic=*/false));
}

}  // namespace brinehold
