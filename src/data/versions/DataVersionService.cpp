/*
 * Decides whether the save needs migrating, and if so runs the registered blocks in two passes
 * around a reload of the game data. `Initialize` takes the log from the database or a legacy file
 * and compares it with the current version. When a migration is due, the database and the log are
 * copied first, the `PreExecute` pass runs, and the `Execute` pass follows in a callback once the
 * data is loaded. Both passes start from the last entry of `appVersions`, so the new version is
 * logged after them. `Check` carries the callbacks and the copies across the frames in between.
 */
#include "data/versions/DataVersionService.h"

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/DataKeys.h"
#include "app/base/constants/GeneralValues.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/utils/JsonUtils.h"
#include "data/loader/DataLoader.h"
#include "data/queries/CacheHandlers.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/store/DatabaseService.h"
#include "data/versions/DataMigratorBlock.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/device/Files.h"
#include "ui/binding/ApplicationInfoDataModel.h"

namespace brinehold {
namespace {

using VersionLog = std::vector<DataVersionService::VersionData>;

constexpr char LogName[] = "DataVersionService";
constexpr char VariantsAppliedKey[] = "game_configs_variants_applied";
/// What a save of unknown age counts as: older than every block.
constexpr char OldestVersion[] = "0.15.0";
constexpr std::uintmax_t MaxLegacyLogBytes = 64 * 1024;

/// Throws unless the file holds a list of versions with their dates.
VersionLog ReadLegacyLog(const std::filesystem::path& path) {
    // The size is looked at before the file is read, so an oversized file is not loaded into
    // memory. Exactly 65536 bytes still passes.
    if (std::filesystem::file_size(path) > MaxLegacyLogBytes) {
        throw FormatError("The file is too large to be a version log.");
    }
    const auto log = Utils::ReadBinary<VersionLog>(path);
    // One bad entry rejects the whole log, since `HasVersion` parses the entries without a
    // fallback.
    if (!Lists::All(log, [](const auto& entry) { return Version::TryParse(entry.version).has_value(); })) {
        throw FormatError("An entry is not a version.");
    }
    return log;
}

}  // namespace

/// One run of `Initialize`, which a migration spreads over several frames.
struct DataVersionService::Check {
    Action<> onComplete;
    Action<std::exception_ptr> onFailure;
    // Stays empty until `BeginMigration` takes it, which tells `Fail` whether there is anything to
    // restore.
    std::optional<DatabaseService::Snapshot> saveBeforeMigration;
    VersionLog logBeforeMigration;
};

// Blocks belong here before `Initialize` is called: one added while a migration waits for its data
// could get `Execute` without `PreExecute`.
void DataVersionService::AddMigratorBlock(Ref<DataMigratorBlock> block) {
    migratorBlocks.push_back(std::move(block));
}

void DataVersionService::Initialize(Action<> completeCallback, bool isReload, bool userLoggedOut,
                                    Action<std::exception_ptr> onFailure) {
    // Shared with the callbacks of a migration, which outlive this call.
    const auto check = MakeRef<Check>();
    check->onComplete = std::move(completeCallback);
    check->onFailure = std::move(onFailure);
    bool migrating = false;
    const bool succeeded = Attempt(check, [&] {
        migrating = NeedsMigration(isReload, userLoggedOut);
        if (migrating) {
            BeginMigration(check);
        }
    });
    // Completion is signalled outside `Attempt`, so an exception thrown by the caller's callback
    // is not taken for a failed check.
    if (succeeded && !migrating) {
        Invoke(check->onComplete);
    }
}

bool DataVersionService::NeedsMigration(bool isReload, bool userLoggedOut) {
    appVersions.clear();
    // After a logout the old log is not even read. As with a save that has no log at all, a fresh
    // log starts with the current version alone and nothing is migrated.
    if (userLoggedOut || !ReadVersionLog(isReload)) {
        AddVersion(CurrentVersion());
        StoreLog();
        return false;
    }
    // With 0.15.0 and 0.20.0 logged, a current version of 0.21.0 migrates. 0.20.0 does not, as it
    // is logged, and neither does 0.19.0, as a newer entry exists.
    return !HasVersion() && !IsCurrentVersionOlder();
}

void DataVersionService::BeginMigration(const Ref<Check>& check) {
    // Both copies come before the first change, so whatever the blocks and the flag below write
    // can be undone.
    check->saveBeforeMigration = database->TakeSnapshot();
    check->logBeforeMigration = appVersions;
    TryPreMigrateData();
    database->Set(VariantsAppliedKey, false, /*persist=*/true);

    const Owner owner(this);
    const auto fail = owner.Bind([this, check](std::exception_ptr error) { Fail(*check, error); });
    const auto finish = owner.Bind([this, check] {
        if (Attempt(check, [this] { FinishMigration(); })) {
            Invoke(check->onComplete);
        }
    });
    dataLoader->ReloadAssets(owner.Bind([this, finish, fail] { dataLoader->LoadData(finish, fail); }), fail);
}

void DataVersionService::FinishMigration() {
    // Done before the blocks run, so that they do not work with values cached before the reload.
    ClearAllCaches();
    AnalyticTracker::RefreshReferences();
    TryMigrateData();
    // Added only after the blocks have run: `RunDueBlocks` starts from the last entry, which would
    // otherwise already be the current version.
    AddVersion(CurrentVersion());
    StoreLog();
    mailboxSystem->TrySendNewVersionMessage(Constants::MAIL_TEMPLATE_ID_NEW_VERSION_MESSAGE_PREFIX + CurrentVersion(),
                                            {});
}

bool DataVersionService::Attempt(const Ref<Check>& check, const Action<>& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        Fail(*check, std::current_exception());
        return false;
    }
}

void DataVersionService::Fail(const Check& check, std::exception_ptr error) {
    if (check.saveBeforeMigration) {
        database->RestoreSnapshot(*check.saveBeforeMigration);
        // The log in memory must go back together with the database, or it could still list a
        // version whose migration was undone.
        appVersions = check.logBeforeMigration;
        ClearAllCaches();
        AnalyticTracker::RefreshReferences();
    }
    if (check.onFailure) {
        check.onFailure(error);
    } else {
        ErrorReporting::RecordException(error);
    }
}

bool DataVersionService::HasVersion(const std::string& version) const {
    const Version wanted = Version::Parse(version.empty() ? CurrentVersion() : version);
    // Parsed versions are compared, not their texts.
    return Lists::Any(appVersions, [&](const VersionData& entry) { return Version::Parse(entry.version) == wanted; });
}

bool DataVersionService::IsCurrentVersionOlder(const std::string& version) const {
    const Version current = Version::Parse(version.empty() ? CurrentVersion() : version);
    return Lists::Any(appVersions, [&](const VersionData& entry) {
        const std::optional<Version> logged = Version::TryParse(entry.version);
        return logged && *logged > current;
    });
}

std::string DataVersionService::ReadAppVersion() const {
    return database->Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG)->version;
}

std::string DataVersionService::ToString() const {
    std::string text = Format("[{0}] has versions:{1}", LogName, "\n");
    for (const VersionData& entry : appVersions) {
        text += entry.version + " on date " + entry.date.ToString() + "\n";
    }
    return text;
}

// Returns false when there is no sign of an earlier save. The database wins over the legacy file,
// which is consulted only when the key is absent.
bool DataVersionService::ReadVersionLog(bool isReload) {
    if (database->HasKey(APP_VERSION_DATABASE_KEY)) {
        appVersions = database->Get<VersionLog>(APP_VERSION_DATABASE_KEY);
        return true;
    }
    if (isReload) {
        // On a reload a save is taken to exist, so a missing log means an old save and not a new
        // player.
        AddVersion(OldestVersion);
        return true;
    }
    return ImportLegacyLog();
}

bool DataVersionService::ImportLegacyLog() {
    versionsPath = database->GetInternalStoragePath(Constants::PATH_VERSION_LOG);
    const std::filesystem::path path =
        Files::Exists(versionsPath) ? versionsPath : database->GetPersistentDataPath(Constants::PATH_VERSION_LOG);
    if (!Files::Exists(path)) {
        return false;
    }
    try {
        appVersions = ReadLegacyLog(path);
    } catch (const std::exception& error) {
        ErrorReporting::RecordException("[DataVersionService] Unreadable version log",
                                        Format("{0}: {1}", path.string(), error.what()));
        // Even an unreadable file shows that there was a save, so it is migrated from the oldest
        // version. The entry is not stored here, so after a failed migration the next run reads
        // the file again.
        AddVersion(OldestVersion);
        return true;
    }
    // From now on the database key is found first. This happens before the snapshot, so undoing a
    // migration keeps the imported log.
    StoreLog();
    return true;
}

void DataVersionService::AddVersion(const std::string& version) {
    appVersions.push_back({.version = version, .date = Time::UtcNow()});
    LogWrapper::DebugLog("[{0}] added new version {1}", LogName, version);
}

void DataVersionService::StoreLog() {
    database->Set(APP_VERSION_DATABASE_KEY, appVersions, /*persist=*/true, /*flush=*/true);
}

std::string DataVersionService::CurrentVersion() const {
    return applicationInfoDataModel->configurationVersion.Value();
}

void DataVersionService::TryPreMigrateData() {
    RunDueBlocks(&DataMigratorBlock::PreExecute, "[{0}] preexecuted migrator block for {1}");
}

void DataVersionService::TryMigrateData() {
    RunDueBlocks(&DataMigratorBlock::Execute, "[{0}] executed migrator block for {1}");
}

// Runs one of the two passes over the blocks that accept the step from the last logged version to
// the current one. An empty log gives no version to start from, so no block runs.
void DataVersionService::RunDueBlocks(void (DataMigratorBlock::*operation)(), const char* logText) {
    if (appVersions.empty()) {
        return;
    }
    // The latest entry, which need not be the greatest.
    const std::string from = appVersions.back().version;
    for (const Ref<DataMigratorBlock>& registered : migratorBlocks) {
        DataMigratorBlock& block = *registered;
        if (block.CanExecute(from, CurrentVersion())) {
            (block.*operation)();
            LogWrapper::DebugLog(logText, typeid(block).name(), block.version());
        }
    }
}

}  // namespace brinehold
