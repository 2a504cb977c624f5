/*
 * Keeps the deltas of an A/B test's variant in the save and uses them to change tables and maps.
 * Joining the test stores the deltas, taken from the server's data or from a shipped file.
 * ApplyGameConfigs then patches the saved tables and sets a flag, which the clean-up reads to
 * learn whether there is anything to reverse. Maps are patched in the text handed back to the
 * caller. Leaving the test reverses the tables; if that fails, the deltas are dropped and the
 * tables are marked for loading again.
 */
#include "accounts/abtests/ABTestSystem.h"

#include <optional>

#include "accounts/abtests/ABTestInstanceData.h"
#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/DataKeys.h"
#include "data/loader/DataLoader.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Lists.h"
#include "platform/device/Assets.h"

namespace brinehold {

namespace {

constexpr char IncompatibleVariant[] = "incompatible_variant";
constexpr char LocalVariantFolder[] = "Data/Diff/";

// The save keys that make up the variant's state, flushed and cleared as one set.
// HardCleanUpVariant has its own list, so a new key has to be added there too.
std::vector<std::string> VariantKeys() {
    return {ABTestSystem::TILE_MAPS_VARIANTS_DATABASE_KEY, ABTestSystem::GAME_CONFIGS_VARIANTS_DATABASE_KEY,
            ABTestSystem::GAME_CONFIGS_VARIANTS_APPLIED, ABTestSystem::AB_TEST_KEY, ABTestSystem::AB_TEST_VARIANT_KEY};
}

// Level "12" gives "tile_maps_variants_12_applied".
std::string MapAppliedKey(const std::string& levelId) {
    return "tile_maps_variants_" + levelId + "_applied";
}

void Breadcrumb(const std::string& text) {
    ErrorReporting::RecordLog("[ABTextSystem] - " + text);
}

// A file that cannot be read or parsed gives a default JsonValue rather than an exception.
// StoreLocalVariant turns that away with its IsObject check, as it does valid JSON of another
// kind, such as an array.
JsonValue ReadLocalVariant(const std::string& fileName) {
    const std::string address = ABTestSystem::LocalVariantAddress(fileName);
    return JsonValue::TryParse(Assets::TryRead(address).value_or("")).value_or(JsonValue());
}

}  // namespace

std::string ABTestSystem::LocalVariantAddress(const std::string& fileName) {
    // Both "hard" and "hard.json" give "Data/Diff/hard.json".
    return LocalVariantFolder + fileName + (fileName.ends_with(".json") ? "" : ".json");
}

// A variant that names a local file takes its deltas from that file alone; any other members sent
// along with the name are not read.
void ABTestSystem::RegisterSuccessHandler(const Ref<ABTestInstanceData>& testInstanceData) {
    const ABTestInstanceData& test = *testInstanceData;
    if (test.testSlug != SLUG) {
        return;
    }
    try {
        if (const JsonValue* fileName = test.variantData.Find(LOCAL_FILE_AB_KEY)) {
            StoreLocalVariant(test, fileName->ToString());
        } else {
            PersistVariant(test.variantData, test.testKey, test.variantKey);
        }
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(error);
    }
}

// A local variant starts the player afresh, so the file must be known to be good first.
void ABTestSystem::StoreLocalVariant(const ABTestInstanceData& test, const std::string& fileName) {
    const JsonValue variant = ReadLocalVariant(fileName);
    if (!variant.IsObject()) {
        AnalyticTracker::SendGenericErrorEvent(IncompatibleVariant, "Can't read local variant file.",
                                               test.VariantDataAsStr());
        return;
    }
    databaseService->Set(Constants::DB_KEY_DEFAULT_DATA, false, /*persist=*/true, /*flush=*/true);
    PersistVariant(variant, test.testKey, test.variantKey);
}

void ABTestSystem::ExitTestHandler(const std::string& /*testKey*/, const std::string& testSlug) {
    if (testSlug != SLUG) {
        return;
    }
    try {
        CleanUpVariant();
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(error);
        // This must come before the hard clean-up, because it reads the applied flag that the
        // clean-up clears. In the other order the patched tables would stay in the save for good.
        RestoreTablesAtNextStart();
        HardCleanUpVariant();
    }
}

void ABTestSystem::PersistVariant(const JsonValue& variantData, const std::string& abTestKey,
                                  const std::string& abTestVariant) {
    if (const JsonValue* maps = variantData.Find(TILE_MAPS_VARIANT_KEY)) {
        databaseService->Set(TILE_MAPS_VARIANTS_DATABASE_KEY, *maps, /*persist=*/true);
    }
    if (const JsonValue* tables = variantData.Find(GAME_CONFIGS_VARIANT_KEY)) {
        databaseService->Set(GAME_CONFIGS_VARIANTS_DATABASE_KEY, *tables, /*persist=*/true);
    }
    // New deltas are not in the tables yet. A flag left true from before would make the clean-up
    // reverse changes that were never made.
    databaseService->Set(GAME_CONFIGS_VARIANTS_APPLIED, false, /*persist=*/true);
    databaseService->Set(AB_TEST_KEY, abTestKey, /*persist=*/true);
    databaseService->Set(AB_TEST_VARIANT_KEY, abTestVariant, /*persist=*/true);
    databaseService->FlushKeys(VariantKeys(), /*saveToCloud=*/true);
}

bool ABTestSystem::IsAbTestActive() {
    return Stored(GAME_CONFIGS_VARIANTS_DATABASE_KEY).IsObject() || Stored(TILE_MAPS_VARIANTS_DATABASE_KEY).IsObject();
}

bool ABTestSystem::AreGameConfigVariantsApplied() {
    return databaseService->Get<bool>(GAME_CONFIGS_VARIANTS_APPLIED);
}

// Works in two passes: every patch is computed before the first table is written, so a delta that
// throws leaves the tables untouched. The applied flag is not checked here. The caller must ask
// AreGameConfigVariantsApplied first, since a second run would patch tables that are already
// patched.
void ABTestSystem::ApplyGameConfigs() {
    const JsonValue deltas = Stored(GAME_CONFIGS_VARIANTS_DATABASE_KEY);
    if (!deltas.IsObject()) {
        return;
    }
    DatabaseService::Texts patched;
    try {
        for (const auto& [key, delta] : deltas.Members()) {
            const auto text = databaseService->Get<std::string>(key);
            // With no text in the save there is nothing to patch, so the delta itself is stored as
            // the whole table.
            patched[key] = (text.empty() ? delta : jsonDiffPatch.Patch(JsonValue::Parse(text, key), delta)).Dump();
        }
    } catch (const std::exception&) {
        DropIncompatibleVariant("Can't apply game config variant patch.", deltas);
        return;
    }
    for (const auto& [key, text] : patched) {
        databaseService->Set(key, text, /*persist=*/true);
    }
    databaseService->Set(GAME_CONFIGS_VARIANTS_APPLIED, true, /*persist=*/true);
}

bool ABTestSystem::NeedsToApplyMapVariant(const std::string& levelId) {
    return Stored(TILE_MAPS_VARIANTS_DATABASE_KEY).Contains(levelId) &&
           !databaseService->Get<bool>(MapAppliedKey(levelId));
}

std::string ABTestSystem::ApplyTileMapVariant(const std::string& levelId, const std::string& localTileMap) {
    const JsonValue deltas = Stored(TILE_MAPS_VARIANTS_DATABASE_KEY);
    const JsonValue* delta = deltas.Find(levelId);
    if (!delta) {
        return localTileMap;
    }
    try {
        // Only the returned text carries the change. The map is not written to the save here,
        // which is why CleanUpVariant merely clears the map deltas and has nothing to unpatch.
        const std::string patched = jsonDiffPatch.Patch(JsonValue::Parse(localTileMap, levelId), *delta).Dump();
        databaseService->Set(MapAppliedKey(levelId), true);
        return patched;
    } catch (const std::exception&) {
        // One level's bad delta drops the whole variant, tables included. The delta stays readable
        // after the stored keys are cleared, because it points into the local deltas.
        DropIncompatibleVariant("Can't apply tile map variant patch.", *delta);
        return localTileMap;
    }
}

void ABTestSystem::DropIncompatibleVariant(const std::string& description, const JsonValue& deltas) {
    // Has to precede ClearKeys, which removes the applied flag that this reads.
    RestoreTablesAtNextStart();
    databaseService->ClearKeys(VariantKeys());
    AnalyticTracker::SendGenericErrorEvent(IncompatibleVariant, description, deltas.Dump());
}

// Once the deltas are forgotten, nothing else could take them out of the tables.
void ABTestSystem::RestoreTablesAtNextStart() {
    if (AreGameConfigVariantsApplied()) {
        databaseService->Set(DataLoader::DATABASE_LOADED, false, /*persist=*/true);
        databaseService->FlushKeys({DataLoader::DATABASE_LOADED});
    }
}

void ABTestSystem::CleanUpVariant() {
    Breadcrumb("Start CleanUpVariant: " + databaseService->Get<std::string>(AB_TEST_KEY));
    std::vector<std::string> keysToFlush = VariantKeys();
    // Comes before the other changes because it throws when a delta cannot be reversed, and
    // because it needs the applied flag that is reset below. The table keys it returns are flushed
    // together with the variant's own.
    Lists::AddRange(keysToFlush, CleanUpGameConfigs());

    databaseService->Clear(TILE_MAPS_VARIANTS_DATABASE_KEY, /*saveToCloud=*/true);
    Breadcrumb("CleanUpTileMaps - CLEANED");

    databaseService->Set(GAME_CONFIGS_VARIANTS_APPLIED, false, /*persist=*/true);
    databaseService->Set(AB_TEST_KEY, "", /*persist=*/true);
    databaseService->Set(AB_TEST_VARIANT_KEY, "", /*persist=*/true);
    Breadcrumb("Finish CleanUpVariant");
    databaseService->FlushKeys(keysToFlush, /*saveToCloud=*/true);
}

std::vector<std::string> ABTestSystem::CleanUpGameConfigs() {
    const JsonValue deltas = Stored(GAME_CONFIGS_VARIANTS_DATABASE_KEY);
    if (!deltas.IsObject()) {
        return {};
    }
    DatabaseService::Texts restored;
    // If the deltas were never applied, the tables are already in their first state. Then only the
    // stored deltas are cleared and the returned list is empty.
    if (AreGameConfigVariantsApplied()) {
        for (const auto& [key, delta] : deltas.Members()) {
            Breadcrumb("CleanUpGameConfigs - Key: " + key);
            const auto text = databaseService->Get<std::string>(key);
            // A text equal to the delta marks a table that ApplyGameConfigs filled from nothing.
            // It goes back to empty, as there is no earlier text for Unpatch to recover.
            const bool hadNoText = text.empty() || text == delta.Dump();
            restored[key] = hadNoText ? "" : jsonDiffPatch.Unpatch(JsonValue::Parse(text, key), delta).Dump();
        }
    }
    for (const auto& [key, text] : restored) {
        databaseService->Set(key, text, /*persist=*/true);
        Breadcrumb("CleanUpGameConfigs - Key: " + key + " CLEANED");
    }
    databaseService->Clear(GAME_CONFIGS_VARIANTS_DATABASE_KEY, /*saveToCloud=*/true);
    return restored.Keys();
}

void ABTestSystem::HardCleanUpVariant() {
    Breadcrumb("Start HardCleanUpVariant: " + databaseService->Get<std::string>(AB_TEST_KEY));
    databaseService->ClearKeys(
        {GAME_CONFIGS_VARIANT_KEY, TILE_MAPS_VARIANT_KEY, AB_TEST_KEY, AB_TEST_VARIANT_KEY,
         GAME_CONFIGS_VARIANTS_DATABASE_KEY, TILE_MAPS_VARIANTS_DATABASE_KEY, GAME_CONFIGS_VARIANTS_APPLIED},
        /*saveToCloud=*/true);
    Breadcrumb("Finish HardCleanUpVariant");
}

JsonValue ABTestSystem::Stored(const char* key) {
    return databaseService->Get<JsonValue>(key);
}

}  // namespace brinehold
