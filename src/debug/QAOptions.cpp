/*
 * Gives testers buttons that act on the save, the loaded tables, trial variants and the current
 * level. Most actions hand over to an injected system, and what matters here is the order: data is
 * reloaded in nested callbacks, so that each step starts after the one before has finished. A
 * trial variant is checked, stored and then made effective by reloading the data and the level.
 * ForceRestartGame stops saving before it deletes anything and ends by asking the game to quit.
 */
#include "debug/QAOptions.h"

#include <filesystem>

#include "accounts/abtests/ABTestSystem.h"
#include "analytics/errors/ErrorReporting.h"
#include "analytics/testing/IssueTester.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/WorldIds.h"
#include "app/startup/tasks/DataTasks.h"
#include "data/loader/DataLoader.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "debug/ShortcutSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Assets.h"
#include "platform/device/Preferences.h"
#include "platform/json/JsonValue.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

namespace {

constexpr char PerformanceZone[] = "zone_level_performance_test";

void LoadLevel(const std::string& levelId, Action<> then = {}) {
    Injected<LevelLoaderSystem>()->LoadLevelWithLoadingScreen(levelId, /*unloadCurrentLevel=*/true, std::move(then));
}

// The error code overload is used so that a file that is missing or cannot be removed does not
// throw and stop the rest of the wipe.
void RemoveIfPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

DebugMembers QAOptions::Members() {
    using M = DebugMember;
    // Buttons that work on the typed variant capture this page, so the page must live as long as
    // they do. The others call static functions and need no page.
    return {
        M::Display("DatabaseSavePath", "QA", &QAOptions::DatabaseSavePath),
        M::Field("ABtestVariant", "QA", ABtestVariant),
        M::Display("IsPersistenceEnabled", "QA", [] { return DebugMember::ToText(IsPersistenceEnabled()); }),
        M::Button("ToggleTimeScale", "Time", [] { Injected<ShortcutSystem>()->ScaleTime(); }),
        M::Button("LoadDatabaseBackUp", "QA", &QAOptions::LoadDatabaseBackUp),
        M::Button("ReloadAssets", "QA", &QAOptions::ReloadAssets),
        M::Button("StartABTestVariant", "QA", [this] { StartABTestVariant(); }),
        M::Button("StartLocalAbTestVariant", "QA", [this] { StartLocalAbTestVariant(); }),
        M::Button("FinishABTestVariant", "QA", &QAOptions::FinishABTestVariant),
        M::Button("ToggleDebugLanguage", "QA", &QAOptions::ToggleDebugLanguage),
        M::Button("ToggleExpandedDamage", "QA", &QAOptions::ToggleExpandedDamage),
        M::Button("LoadZoneTestEnvironment", "QA", &QAOptions::LoadZoneTestEnvironment),
        M::Button("LoadCampLevel", "QA", &QAOptions::LoadCampLevel),
        M::Button("StartAnalyticTester", "Analytics", &QAOptions::StartAnalyticTester),
        M::Button("ForceRestartGame", "Persistence", &QAOptions::ForceRestartGame),
    };
}

// The text is only put together from the storage folder and the file name. Whether the file exists
// is not looked up.
std::string QAOptions::DatabaseSavePath() {
    std::filesystem::path path;
    Injected<DatabaseService>()->TryGetInternalStoragePath(path);
    return "Path should be: " + path.string() + std::string(1, std::filesystem::path::preferred_separator) + "bh_db.db";
}

bool QAOptions::IsPersistenceEnabled() {
    return Injected<LevelPersistentSystem>()->enablePersistence;
}

void QAOptions::LoadDatabaseBackUp() {
    Injected<DatabaseService>()->LoadDatabaseBackup();
}

void QAOptions::ReloadAssets() {
    // Cached records are dropped last, once the new data is in, so that what is looked up
    // afterwards comes from the reloaded tables. The level that is running stays as it is, unlike
    // in ReloadDataAndLevel.
    Injected<DataLoader>()->ReloadAssets([] { Injected<DataLoader>()->LoadData([] { DropCachedRecords(); }); });
}

void QAOptions::ReloadDataAndLevel() {
    Injected<DataLoader>()->ReloadAssets([] {
        // The level id is read inside the last callback, so it comes from the player data as it
        // stands after the reload and not from before it.
        Injected<DataLoader>()->LoadData(
            [] { LoadLevel(Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->currentLevelId); });
    });
}

void QAOptions::StartABTestVariant() {
    // Parsed first: a text that is no variant must not leave the next start to rebuild the player's records.
    const std::optional<JsonValue> variant = JsonValue::TryParse(ABtestVariant);
    if (!variant || !variant->IsObject()) {
        ErrorReporting::RecordException("[Debug console] A/B test variant", "The variant is not a JSON object.");
        return;
    }
    Injected<DatabaseService>()->Set(Constants::DB_KEY_DEFAULT_DATA, false, /*persist=*/true, /*flush=*/true);
    // The variant has to be stored before the reload below, which is the step that lets the data
    // be loaded with it.
    Injected<ABTestSystem>()->PersistVariant(*variant, DEBUG_AB_TEST_KEY, DEBUG_AB_TEST_VARIANT);
    ReloadDataAndLevel();
}

void QAOptions::StartLocalAbTestVariant() {
    if (ABtestVariant.empty()) {
        return;
    }
    const std::string address = ABTestSystem::LocalVariantAddress(ABtestVariant);
    const std::optional<std::string> text = Assets::TryRead(address);
    if (!text) {
        Log::Error("There is no variant file " + address);
        return;
    }
    // StartABTestVariant reads its JSON from this field, so the file's text takes the place of the
    // name that was typed. To start another local variant, its name has to be typed in again.
    ABtestVariant = *text;
    StartABTestVariant();
}

void QAOptions::FinishABTestVariant() {
    // The variant goes first, so that the reload that follows no longer finds it.
    Injected<ABTestSystem>()->CleanUpVariant();
    ReloadDataAndLevel();
}

void QAOptions::ToggleDebugLanguage() {
    Localization::SetHighlighting(!Localization::IsHighlighting());
}

void QAOptions::ToggleExpandedDamage() {
    // A key that was never written counts as off, so the first press on a fresh device stores 1,
    // the next 0.
    const bool on = Preferences::HasKey(EXPANDED_DAMAGE_ON) && Preferences::GetInt(EXPANDED_DAMAGE_ON) != 0;
    Preferences::SetInt(EXPANDED_DAMAGE_ON, on ? 0 : 1);
}

void QAOptions::LoadZoneTestEnvironment() {
    const Ref<RuntimeProgressionData> progression =
        Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData();
    // Players at pirate level 2 or below are moved ahead first. From level 3 on their progress is
    // left as it is.
    if (progression->pirateLevel <= 2) {
        ShortcutSystem::JumpToZone1Rev();
    }
    // The starting area is entered only when the zone is unknown, so areas that were already
    // unlocked there are kept.
    if (!progression->zoneAreasUnlocked.contains(PerformanceZone)) {
        progression->zoneAreasUnlocked[PerformanceZone] = {"ZoneObjects_0"};
    }
    LoadLevel(PerformanceZone);
}

void QAOptions::LoadCampLevel() {
    // This is set before the load starts, so that the camp comes up with the first zone as the
    // player's current one.
    Injected<RuntimePlayerDataService>()->GetRuntimePlayerData()->currentZoneLevelId = "zone_level_1";
    LoadLevel(Constants::CAMP_LEVEL_ID, [] {
        // The check runs after the camp has loaded, and reads the level at that moment. Orders are
        // filled up to and including pirate level 4.
        if (Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData()->pirateLevel <= 4) {
            Injected<ShortcutSystem>()->ForceFillAllOrders();
            Injected<ShortcutSystem>()->ForceFillAllOrders();
        }
    });
}

void QAOptions::StartAnalyticTester() {
    Node::Create("tester")->AddScript<IssueTester>();
}

void QAOptions::ForceRestartGame() {
    // Saving of the level is switched off before anything is deleted, so that a save made between
    // here and the quit does not write the old level back.
    Injected<LevelPersistentSystem>()->enablePersistence = false;
    // This clears every stored preference, the expanded damage switch among them.
    Preferences::DeleteAll();
    auto& database = *Injected<DatabaseService>();
    // The store closes the save before its files go, so that the flush at quitting cannot bring them back.
    database.DeleteFiles();
    for (const char* id : {"bh_db", "bh_db_backup"}) {
        RemoveIfPresent(database.BuildDatabasePath(id));
    }
    std::filesystem::path storage;
    // The version log lies in the internal storage folder, outside the database paths above, so it
    // is removed only when that folder is known.
    if (database.TryGetInternalStoragePath(storage)) {
        RemoveIfPresent(storage / Constants::PATH_VERSION_LOG);
    }
    Log::Info("All data cleared!");
    Slot<FrameLoop>().RequestQuit();
}

}  // namespace brinehold
