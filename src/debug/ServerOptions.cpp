/*
 * Builds the console page that sets the cloud save switches, wipes the player's data, runs the
 * chat bot and shifts the server clock. Members ties each label to a getter and setter or to an
 * action, and several actions just hand on to an injected service. The switches and the clock
 * offset live in Preferences, so they outlast the page object and are shared with whatever else
 * reads those keys. HardDelete clears the same Preferences, which resets both along with the save.
 * A clock change writes the preferences first and updates the timers afterwards.
 */
#include "debug/ServerOptions.h"

#include <filesystem>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/session/GameBackgroundCalculator.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "debug/ChatBotHandler.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Tasks.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "server/cloud/CloudService.h"
#include "server/cloud/CloudSystem.h"
#include "server/session/NkStorageSession.h"

namespace brinehold {

namespace {

// Asks for both persist and flush, so the zero does not wait for a later save.
void StoreZero(const char* key) {
    Injected<DatabaseService>()->Set(key, 0, /*persist=*/true, /*flush=*/true);
}

}  // namespace

// The switch is kept as an int: nonzero reads as on, and a key that was never stored gives the
// fallback.
bool ServerOptions::Switch(const char* key, bool fallback) {
    return Preferences::GetInt(key, fallback ? 1 : 0) != 0;
}

void ServerOptions::SetSwitch(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

DebugMembers ServerOptions::Members() {
    using M = DebugMember;
    // The lambdas run after this call has returned, so they copy the key pointer and the fallback.
    // The key itself must therefore be a string that lives as long as the member list.
    const auto storedSwitch = [](const char* name, const char* key, bool fallback) {
        return M::Field(
            name, "Cloud Save", [key, fallback] { return DebugMember::ToText(Switch(key, fallback)); },
            [key, fallback](const std::string& text) {
                // Starts from the stored state, so if FromText leaves the value alone, the same
                // state is written back.
                bool on = Switch(key, fallback);
                DebugMember::FromText(text, on);
                SetSwitch(key, on);
            });
    };
    return {
        storedSwitch("UseSocketData", NkStorageSession::PrefSocketFlag, false),
        storedSwitch("UseIssueLog", NkStorageSession::PrefIssueFlag, false),
        storedSwitch("UseQueues", NkStorageSession::PrefQueueFlag, true),
        M::Field("hoursToSkip", "Time", hoursToSkip),
        M::Field("isOffsetApplied", "Time", isOffsetApplied),
        M::Button("DebugLogout", "Logout", &ServerOptions::DebugLogout),
        M::Button("HardDelete", "Cloud Save", [] { HardDelete(); }),
        M::Button("SwitchCloudToQA1", "Cloud Save", [] { Injected<CloudService>()->SwitchCloudToQA1(); }),
        M::Button("SwitchCloudToDev1", "Cloud Save", [] { Injected<CloudService>()->SwitchCloudToDev1(); }),
        M::Button("ResetCloudTotalPlayTime", "Cloud Save", &ServerOptions::ResetCloudTotalPlayTime),
        M::Button("ResetCloudPirateXp", "Cloud Save", &ServerOptions::ResetCloudPirateXp),
        M::Button("ClearExistingChatBot", "Chat", &ChatBotHandler::Clear),
        M::Button("EnableChatBot_Global", "Chat", [] { ChatBotHandler::Create(/*toGlobal=*/true); }),
        M::Button("EnableChatBot_Fleet", "Chat", [] { ChatBotHandler::Create(/*toGlobal=*/false); }),
        M::Button("ClearBlockedUsers", "Chat",
                  [] { Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->chatBlockedUsers.clear(); }),
        M::Button("SetServerTimeOffset", "Time", [this] { SetServerTimeOffset(); }),
        M::Button("SetServerTimeBackToDefault", "Time", [this] { SetServerTimeBackToDefault(); }),
    };
}

void ServerOptions::DebugLogout() {
    Injected<CloudSystem>()->DebugLogout();
}

Task<> ServerOptions::HardDelete() {
    bool deleted = false;
    // An exception from the cloud call is only logged: deleted stays false and the local wipe
    // still runs.
    try {
        deleted = co_await Tasks::WithTimeout(Injected<CloudService>()->HardDelete(), HARD_DELETE_TIMEOUT_SECONDS);
    } catch (const std::exception& error) {
        Log::Error(std::string("The cloud save was not deleted: ") + error.what());
    }
    Preferences::DeleteAll();
    auto& database = *Injected<DatabaseService>();
    database.DeleteFiles();
    // With an error code, remove does not throw when a file is missing or locked, so the quit
    // request below is still reached.
    std::error_code ignored;
    std::filesystem::remove(database.BuildDatabasePath("bh_db"), ignored);
    std::filesystem::remove(database.GetPersistentDataPath(Constants::PATH_VERSION_LOG), ignored);
    if (deleted) {
        Log::Info("All data cleared!");
    } else {
        Log::Error("The device was wiped, but the cloud save may remain.");
    }
    Slot<FrameLoop>().RequestQuit();
}

void ServerOptions::ResetCloudTotalPlayTime() {
    StoreZero(Constants::DB_KEY_LAST_TIME_SAVED_TOTAL_PLAYED_TIME);
}

void ServerOptions::ResetCloudPirateXp() {
    StoreZero(Constants::DB_KEY_LAST_TIME_SAVED_PIRATE_XP);
}

void ServerOptions::SetServerTimeOffset() {
    // Zero hours means no shift, so it takes the way back instead of marking an offset as applied.
    if (hoursToSkip == 0) {
        SetServerTimeBackToDefault();
        return;
    }
    Preferences::SetInt(Constants::SERVER_TIME_OFFSET, hoursToSkip);
    Preferences::SetInt(Constants::SERVER_TIME_IS_OFFSET, 1);
    isOffsetApplied = true;
    Injected<GameBackgroundCalculator>()->UpdateSystemServerTimersDebug();
}

void ServerOptions::SetServerTimeBackToDefault() {
    // The opposite offset is stored while the timers update, so 5 becomes -5, and is cleared only
    // afterwards. Zeroing it first would lose the amount to take back.
    Preferences::SetInt(Constants::SERVER_TIME_OFFSET, -Preferences::GetInt(Constants::SERVER_TIME_OFFSET));
    Injected<GameBackgroundCalculator>()->UpdateSystemServerTimersDebug();
    Preferences::SetInt(Constants::SERVER_TIME_OFFSET, 0);
    Preferences::SetInt(Constants::SERVER_TIME_IS_OFFSET, 0);
    isOffsetApplied = false;
}

}  // namespace brinehold
