#pragma once

#include <string>

#include "platform/debug/DebugOptions.h"

namespace brinehold {

/// The console page for testers of the save and the data: the save store, reloading the tables, trial variants, test
/// levels and wiping the device.
class QAOptions : public IDebuggerOptions {
public:
    /// Under these the console's variant is kept, so that it is never mistaken for one the server gave out.
    static constexpr char DEBUG_AB_TEST_KEY[] = "debug_console_test";
    static constexpr char DEBUG_AB_TEST_VARIANT[] = "debug_console_variant";
    static constexpr char EXPANDED_DAMAGE_ON[] = "EXPANDED_DAMAGE_ON";

    DebugMembers Members();

    std::string ABtestVariant;

    static std::string DatabaseSavePath();
    static bool IsPersistenceEnabled();

    static void LoadDatabaseBackUp();
    static void ReloadAssets();
    /// Nothing is stored for text that is not a JSON object.
    void StartABTestVariant();
    void StartLocalAbTestVariant();
    static void FinishABTestVariant();
    static void ToggleDebugLanguage();
    static void ToggleExpandedDamage();
    static void LoadZoneTestEnvironment();
    static void LoadCampLevel();
    static void StartAnalyticTester();
    static void ForceRestartGame();

private:
    /// Reloads the tables and the data, then the level the player is on.
    static void ReloadDataAndLevel();
};

}  // namespace brinehold
