/*
 * Runs the asset phase and the data phase as routines, with RunPhase turning the end of either
 * into a callback. In the asset phase the manifest puts an address under each table's key, and the
 * table's text then replaces that address. The data phase applies A/B configurations, copies the
 * texts out of the store, parses them on one worker and stores the roots from a second. The phases
 * meet only in the database and the key list, so the texts must be in place before LoadData can
 * find any tables.
 */
#include "data/loader/DataLoader.h"

#include "accounts/abtests/ABTestSystem.h"
#include "accounts/abtests/IABTestService.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/routines/SceneAttachment.h"
#include "app/base/utils/AssetUtils.h"
#include "data/records/presentation/AssetManifest.h"
#include "data/store/DatabaseService.h"
#include "framework/game/GameServices.h"
#include "platform/async/Pacing.h"
#include "platform/async/WorkerThread.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "ui/loading/AsyncProgress.h"

namespace brinehold {
namespace {

constexpr char LoadDatabaseError[] = "[DataLoader] LoadDatabase";

/// One table on its way from text to root.
struct JsonGameData {
    GameDataKeys keys;
    std::string Json;
    // Stays null unless parsing succeeds; StoreAll takes null as the sign to skip the table.
    StoredValue Data;
};

/// Any other text stands for a table that is not there. One that starts well and breaks off is an error.
bool StartsLikeJson(const std::string& text) {
    const std::string start = Strings::TrimStart(text);
    return start.starts_with('{') || start.starts_with('[');
}

/// The two passes of the data phase. They run one after the other, each on a worker thread.
class TablePasses {
public:
    TablePasses(Ref<DatabaseService> database, const std::vector<GameDataKeys>& allKeys)
        : database(database), pauses(Slot<DataLoaderPace>().pausePerTable) {
        // The texts are copied here, before any worker starts, so DeserializeAll works on its own
        // rows and does not touch the store.
        for (const GameDataKeys& keys : allKeys) {
            tables.push_back({keys, database->Get<std::string>(keys.ConfigKey), {}});
        }
    }

    // One step per table in each pass: 3 tables make 6 steps, and the second pass goes on from 4.
    // ShowStep runs before a table can be skipped, so the bar still reaches its end.
    int StepCount() const { return 2 * static_cast<int>(tables.size()); }

    void DeserializeAll() {
        for (JsonGameData& table : tables) {
            ShowStep("Deserializing " + table.keys.ConfigKey + "...");
            if (StartsLikeJson(table.Json)) {
                Deserialize(table);
            }
        }
    }

    void StoreAll() {
        for (const JsonGameData& table : tables) {
            ShowStep(Format("Loading {0}...", table.keys.ConfigType.name));
            if (!table.Data.IsNull()) {
                database->Set(table.keys.ConfigRootKey, table.Data);
            }
        }
    }

private:
    void ShowStep(std::string text) {
        AsyncProgress::SetCurrentProgress(++progress);
        AsyncProgress::SetProgressText(std::move(text));
        pauses.Pause();
    }

    // Catching JsonError here keeps one unreadable table from stopping the rest. Any other
    // exception ends the pass.
    static void Deserialize(JsonGameData& table) {
        try {
            table.Data = table.keys.ConfigType.read(table.Json, table.keys.ConfigKey, {});
        } catch (const JsonError& error) {
            ErrorReporting::RecordException("[DataLoader] Error deserializing JSON",
                                            Format("Error deserializing JSON Type: {0} Exception Message: {1}. If this "
                                                   "is not an update scenario, please report. Json: {2}",
                                                   table.keys.ConfigType.name, error.what(), table.Json));
        }
    }

    Ref<DatabaseService> database;
    EvenPauses pauses;
    std::vector<JsonGameData> tables;
    int progress = 0;
};

}  // namespace

void DataLoader::LoadAssets(Action<> onComplete, FailureCallback onFailure) {
    SceneAttachment::AttachRoutine(RunPhase(StartAssetLoad(), std::move(onComplete), std::move(onFailure)));
}

void DataLoader::ReloadAssets(Action<> onComplete, FailureCallback onFailure) {
    AsyncProgress::SetProgressText("Reloading updated assets...");
    // StartAssetLoad returns early while this flag is true, so it has to be cleared first.
    // Persisting the false value also makes a later LoadAssets start over if this reload fails.
    database->Set(DATABASE_LOADED, false, /*persist=*/true);
    LoadAssets(std::move(onComplete), std::move(onFailure));
}

void DataLoader::LoadData(Action<> onComplete, FailureCallback onFailure) {
    SceneAttachment::AttachRoutine(RunPhase(StartDataLoad(), std::move(onComplete), std::move(onFailure)));
}

// Built on first use and then kept, so both phases walk the same list and the returned reference
// stays valid as long as the loader.
const std::vector<GameDataKeys>& DataLoader::GetGameDataKeys() {
    if (gameDataKeys.empty()) {
        gameDataKeys = GameDataKeys::All();
    }
    return gameDataKeys;
}

Routine DataLoader::RunPhase(Routine phase, Action<> onComplete, FailureCallback onFailure) {
    try {
        co_await phase;
    } catch (const std::exception&) {
        if (!onFailure) {
            throw;
        }
        // The exception is taken inside the handler, where std::current_exception still refers to
        // it.
        onFailure(std::current_exception());
        co_return;
    }
    // Called outside the try block, so an exception thrown by onComplete does not lead to
    // onFailure as well.
    Invoke(onComplete);
}

Routine DataLoader::StartAssetLoad() {
    AsyncProgress::SetProgressText("Starting load process...");
    co_await NextFrame();
    // Texts that are already current count as success, and RunPhase still calls onComplete.
    if (database->Get<bool>(DATABASE_LOADED)) {
        co_return;
    }

    AsyncProgress::SetProgressText("Loading asset manifest...");
    // Gives up a frame so that the new text can be drawn before the synchronous load holds up the
    // thread.
    co_await NextFrame();
    LoadManifest();
    co_await NextFrame();

    AsyncProgress::SetProgressText("Loading database...");
    co_await NextFrame();
    LoadDatabase();
    co_await NextFrame();

    // Set only after both loads have returned. If either throws, the flag is not set and the next
    // attempt begins again with the manifest, which it needs because some keys may already hold
    // text instead of an address.
    database->Set(DATABASE_LOADED, true, /*persist=*/true);
    database->Flush();
}

void DataLoader::LoadManifest() {
    const auto manifest = Utils::LoadJsonAddressableSync<AssetManifest>(DATA_MANIFEST_PATH);
    for (const Ref<Asset>& asset : manifest.root) {
        database->Set(asset->id, asset->path, /*persist=*/true);
    }
}

void DataLoader::LoadDatabase() {
    for (const GameDataKeys& keys : GetGameDataKeys()) {
        try {
            LoadTableText(keys.ConfigKey);
        } catch (const std::exception& error) {
            ErrorReporting::RecordException(LoadDatabaseError,
                                            Format("Error setting {0} exception: {1}", keys.ConfigKey, error.what()));
            // A load that throws ends the whole phase, while an asset that merely comes back null
            // is reported in LoadTableText and the loop goes on.
            throw;
        }
    }
}

// The table's key holds the address from the manifest until the text replaces it.
void DataLoader::LoadTableText(const std::string& id) {
    const Ref<TextAsset> asset = Utils::LoadAddressableAssetSync<TextAsset>(database->Get<std::string>(id));
    if (!asset) {
        ErrorReporting::RecordException(LoadDatabaseError, "Unable to load text asset from resources for key: " + id);
        // The key still holds its address. One such as "Data/x" fails StartsLikeJson, so the data
        // phase skips the table.
        return;
    }
    database->Set(id, asset->text, /*persist=*/true);
}

Routine DataLoader::StartDataLoad() {
    // Must come before TablePasses is built, because its constructor copies the texts and would
    // miss a later change.
    co_await ApplyABTests();

    const auto passes = MakeRef<TablePasses>(database.AsRef(), GetGameDataKeys());
    AsyncProgress::SetCurrentProgress(0);
    AsyncProgress::SetMaxProgress(passes->StepCount());
    AsyncProgress::SetProgressText("Loading data assets...");
    co_await NextFrame();

    AsyncProgress::SetProgressText("Deserializing data...");
    const Task<> deserializing = RunOnWorker([passes] { passes->DeserializeAll(); });
    // StoreAll reads what DeserializeAll writes, and both advance the same counter without a lock,
    // so the second worker may start only after the first has finished.
    co_await deserializing;

    AsyncProgress::SetProgressText("Loading data...");
    const Task<> storing = RunOnWorker([passes] { passes->StoreAll(); });
    co_await storing;
}

Routine DataLoader::ApplyABTests() {
    const Ref<IABTestService> service = GameServices::AbTestService();
    if (service->IsABTestLoading()) {
        AsyncProgress::SetProgressText("Loading AB tests...");
        // Checks once a frame. When no load is under way, the wait is skipped altogether.
        while (!service->IsABTestLoaded()) {
            co_await NextFrame();
        }
    }
    // The second test keeps the configurations from being applied again when the data phase is
    // repeated.
    if (abTestSystem->IsAbTestActive() && !abTestSystem->AreGameConfigVariantsApplied()) {
        abTestSystem->ApplyGameConfigs();
        database->Flush();
    }
}

}  // namespace brinehold
