#pragma once

#include "platform/async/Task.h"
#include "platform/debug/DebugOptions.h"

namespace brinehold {

/// The console page for the game server: the cloud save and its switches, the chat test bot and a shifted server
/// clock.
class ServerOptions : public IDebuggerOptions {
public:
    /// How long a hard delete may take before the device is wiped without waiting further.
    static constexpr double HARD_DELETE_TIMEOUT_SECONDS = 10;

    DebugMembers Members();

    int hoursToSkip = 0;
    bool isOffsetApplied = false;

    static bool Switch(const char* key, bool fallback);
    static void SetSwitch(const char* key, bool on);

    static void DebugLogout();
    /// Wipes the cloud save, then the device, and quits. Only a confirmed deletion is logged as one.
    static Task<> HardDelete();
    static void ResetCloudTotalPlayTime();
    static void ResetCloudPirateXp();
    void SetServerTimeOffset();
    void SetServerTimeBackToDefault();
};

}  // namespace brinehold
